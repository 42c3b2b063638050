#include "tests/support/heap_usage.h"

#include <cstdlib>
#include <malloc.h>

namespace {

// Below glibc's threshold for mapping a block of its own, so the block counts as heap in use.
constexpr std::size_t PROBE_BYTES = 64 * 1024;

} // namespace

std::optional<std::size_t> HeapInUse() {
    const std::size_t before = mallinfo2().uordblks;
    auto* probe = static_cast<volatile unsigned char*>(std::malloc(PROBE_BYTES));
    probe[0] = 1;
    const std::size_t during = mallinfo2().uordblks;
    std::free(const_cast<unsigned char*>(probe));
    if (during < before + PROBE_BYTES) {
        return std::nullopt;
    }
    return mallinfo2().uordblks;
}
