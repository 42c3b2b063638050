#include "platform/random_numbers.h"

#include <chrono>
#include <optional>
#include <random>
#include <utility>

namespace {

std::optional<std::mt19937>& Generator() {
    static std::optional<std::mt19937> generator;
    return generator;
}

std::function<int(int)>& ScriptedSource() {
    static std::function<int(int)> source;
    return source;
}

} // namespace

int DrawRandomInteger(int n) {
    if (n <= 0) {
        return 0;
    }
    if (const auto& source = ScriptedSource()) {
        return source(n);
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

void ReplaceRandomSourceForTesting(std::function<int(int n)> source) {
    ScriptedSource() = std::move(source);
}
