// Writes a fuzz target's seeds, one file each, into the given folder: a fuzzing run starts from
// the real inputs that the program itself holds.
//   <target>_fuzz_seeds <folder>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

std::vector<std::vector<std::uint8_t>> FuzzSeeds();

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <folder>\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::vector<std::uint8_t>& seed : FuzzSeeds()) {
        std::ofstream out(folder / ("seed-" + std::to_string(++number)), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        if (!out) {
            std::cerr << "cannot write into " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
