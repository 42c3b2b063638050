#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small JPEG streams of kinds that no built-in picture is, each with whether the program's decoder
// takes it: other colour spaces and codings that libjpeg reads, and headers it must refuse.
struct UnusualJpeg {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool decodes;
};

std::vector<UnusualJpeg> UnusualJpegs();
