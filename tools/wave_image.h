#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Reads a 16-bit PCM WAVE file; false with `problem` set when it is none.
bool ReadWaveFile(const std::string& path, PcmSound& sound, std::string& problem);

// A complete WAVE image: "RIFF", size, "WAVE", a 16-byte "fmt " chunk, then directly "data".
std::vector<std::uint8_t> MakeWaveImage(const PcmSound& sound);
