// Must not compile: a tackle key whose one cell, KEY_TASK x KEY_SLOT, holds KEY_OPTION. The test
// reads the compiler's message for the task, the slot and the list's size.
#include "tackle/tackle_key_check.h"

namespace {

constexpr TackleKeyTable BROKEN_KEY = [] {
    TackleKeyTable key{};
    for (auto& row : key) {
        row.fill(1);
    }
    key[KEY_TASK][KEY_SLOT] = KEY_OPTION;
    return key;
}();
static_assert(EveryKeyCellNamesAnOption<BROKEN_KEY>());

} // namespace
