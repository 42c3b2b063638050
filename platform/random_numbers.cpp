#include "platform/random_numbers.h"

#include <chrono>
#include <optional>
#include <random>

namespace {

std::optional<std::mt19937>& Generator() {
    static std::optional<std::mt19937> generator;
    return generator;
}

} // namespace

int DrawRandomInteger(int n) {
    if (n <= 0) {
        return 0;
    }
    auto& generator = Generator();
    if (!generator) {
        generator.emplace(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    }
    return std::uniform_int_distribution<int>(0, n)(*generator);
}

void SeedRandomGeneratorForTesting(std::uint32_t seed) {
    Generator().emplace(seed);
}
