/*
 * Hands the whole span to std::sort; an empty span stays unchanged.
 */
#include "platform/array_sort.h"

#include <algorithm>

void OrderArrayElements(std::span<int> elements) {
    std::sort(elements.begin(), elements.end());
}
