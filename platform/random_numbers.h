#pragma once

#include <cstdint>
#include <functional>

// A uniformly distributed whole number from 0 to n inclusive, from one generator that is seeded
// from the clock on first use.
int DrawRandomInteger(int n);

// Tests only: restarts the generator from a fixed seed.
void SeedRandomGeneratorForTesting(std::uint32_t seed);

// Tests only: draws from the given source instead of the generator until it is replaced with an
// empty function.
void ReplaceRandomSourceForTesting(std::function<int(int n)> source);
