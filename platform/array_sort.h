#pragma once

#include <span>

// Sorts whole numbers in place, ascending.
void OrderArrayElements(std::span<int> elements);
