#include "screen/random_draws.h"

#include "platform/random_numbers.h"

#include <algorithm>
#include <cassert>

std::int8_t DrawStartItem(int count) {
    assert(count > 2);
    int item = 0;
    do {
        item = DrawRandomInteger(count);
    } while (item <= 1 || item >= count);
    return static_cast<std::int8_t>(item);
}

int DrawItemNumber(int count) {
    assert(count >= 1);
    int item = 0;
    do {
        item = DrawRandomInteger(count);
    } while (item < 1);
    return item;
}

void DrawDistinctItems(std::span<std::int32_t> draw, int count) {
    assert(count >= 0 && draw.size() <= static_cast<std::size_t>(count));
    bool repeated = false;
    do {
        for (std::int32_t& item : draw) {
            item = DrawItemNumber(count);
        }
        repeated = false;
        for (auto item = draw.begin(); item != draw.end() && !repeated; ++item) {
            repeated = std::find(draw.begin(), item, *item) != item;
        }
    } while (repeated);
}
