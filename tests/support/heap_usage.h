#pragma once

#include <cstddef>
#include <optional>

// Bytes held on the heap as glibc's allocator counts them, or nothing where that allocator is not
// the one in use: AddressSanitizer's own reports 0 whatever is held.
std::optional<std::size_t> HeapInUse();

// Why a heap soak skips where HeapInUse has no figure.
constexpr const char* UNMEASURED_HEAP =
    "the allocator in use keeps no heap figure (AddressSanitizer's reports 0), so growth cannot be "
    "measured in this build";
