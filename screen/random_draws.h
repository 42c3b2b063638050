#pragma once

#include <cstdint>
#include <span>

// The random draws the screens share, all from DrawRandomInteger. Each states what its count must
// be: outside that, a draw could never end.

// A start item uniform over 2 to count - 1: never the first or the last. Needs count > 2.
std::int8_t DrawStartItem(int count);

// An item uniform over 1 to count. Needs count >= 1.
int DrawItemNumber(int count);

// Fills draw with values from 1 to count, all different, in the order drawn; a draw with a value
// twice is thrown away whole, so that every set is equally likely. Needs count >= draw.size().
void DrawDistinctItems(std::span<std::int32_t> draw, int count);
