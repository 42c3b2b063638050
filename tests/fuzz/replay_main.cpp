// Without a fuzzing engine: runs a fuzz target over its seeds and many damaged copies of them
// (cut short, bytes changed, bytes put in), so that the ordinary and the sanitizer builds catch
// what the fuzzers would find first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The real inputs this target starts from; defined beside each target's replay.
std::vector<std::vector<std::uint8_t>> FuzzSeeds();

namespace {

// At most this many of each seed, and these in all shared among a target's seeds, so that many
// seeds do not make the replay slow.
constexpr std::size_t DAMAGED_COPIES_PER_SEED = 300;
constexpr std::size_t DAMAGED_COPIES_IN_ALL = 1500;

void Run(const std::vector<std::uint8_t>& input) {
    // A copy of exactly the input's size, so that a read beyond it is caught.
    const std::vector<std::uint8_t> exact(input);
    LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
}

} // namespace

int main() {
    std::mt19937 random(1977);
    const std::vector<std::vector<std::uint8_t>> seeds = FuzzSeeds();
    const std::size_t copiesPerSeed =
        std::clamp<std::size_t>(DAMAGED_COPIES_IN_ALL / seeds.size(), 1, DAMAGED_COPIES_PER_SEED);
    for (const std::vector<std::uint8_t>& seed : seeds) {
        Run(seed);
        for (std::size_t copy = 0; copy < copiesPerSeed; ++copy) {
            std::vector<std::uint8_t> damaged = seed;
            const std::size_t kind = copy % 3;
            const std::size_t at =
                damaged.empty() ? 0
                                : std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random);
            if (kind == 0) {
                damaged.resize(at);
            } else if (kind == 1) {
                for (std::size_t flips = 0; flips < 1 + copy % 7 && !damaged.empty(); ++flips) {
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
