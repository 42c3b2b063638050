// Without a fuzzing engine: runs a fuzz target over its seeds and many damaged copies of them
// (cut short, bytes changed, bytes put in), so that the ordinary and the sanitizer builds catch
// what the fuzzers would find first.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The real inputs this target starts from; defined beside each target's replay.
std::vector<std::vector<std::uint8_t>> FuzzSeeds();

namespace {

constexpr int DAMAGED_COPIES_PER_SEED = 300;

void Run(const std::vector<std::uint8_t>& input) {
    // A copy of exactly the input's size, so that a read beyond it is caught.
    const std::vector<std::uint8_t> exact(input);
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
}

} // namespace

int main() {
    std::mt19937 random(1977);
    for (const std::vector<std::uint8_t>& seed : FuzzSeeds()) {
        Run(seed);
        for (int copy = 0; copy < DAMAGED_COPIES_PER_SEED; ++copy) {
            std::vector<std::uint8_t> damaged = seed;
            const int kind = copy % 3;
            const std::size_t at =
                damaged.empty() ? 0
                                : std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random);
            if (kind == 0) {
                damaged.resize(at);
            } else if (kind == 1) {
                for (int flips = 0; flips < 1 + copy % 7 && !damaged.empty(); ++flips) {
                    damaged[std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random)] =
                        static_cast<std::uint8_t>(random());
                }
            } else {
                damaged.insert(damaged.begin() + static_cast<long>(at),
                               static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random()));
            }
            Run(damaged);
        }
    }
    return 0;
}
