/*
 * Reads and writes 16-bit PCM WAVE files as byte images. Reading walks the RIFF chunks from offset
 * 12, takes the channel count and sample rate from a "fmt " chunk, and takes the samples from the
 * first "data" chunk that follows it. Writing always produces a 44-byte header followed by the
 * samples, low byte first.
 */
#include "tools/wave_image.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint32_t FMT_CHUNK_SIZE = 16;

// Builds the value from the highest byte down, so bytes 0x34, 0x12 with length 2 give 0x1234.
// Callers keep at + length within the buffer.
std::uint32_t ReadLittle(const std::vector<std::uint8_t>& bytes, std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// Writes the low byte first. For example, 0x1234 with length 2 appends 0x34, 0x12, and any bytes
// above length are dropped.
void PutLittle(std::vector<std::uint8_t>& bytes, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The char[5] parameter takes a four-letter literal with its terminator, and the terminator is not
// written.
void PutTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

} // namespace

bool ReadWaveFile(const std::string& path, PcmSound& sound, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty buffer, which the size check reports as not a
    // WAVE file.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        problem = path + ": not a WAVE file";
        return false;
    }
    bool haveFormat = false;
    // Each chunk needs an 8-byte header, a four-byte tag and then a four-byte size, before its
    // body.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = ReadLittle(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than remain ends the walk, which leads to the "no format
        // and data chunks" report.
        if (body + size > bytes.size()) {
            break;
        }
        // Within the fmt body, the format tag is at offset 0, channels at 2, sample rate at 4 and
        // bits per sample at 14.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= FMT_CHUNK_SIZE) {
            if (ReadLittle(bytes, body, 2) != PCM_FORMAT ||
                ReadLittle(bytes, body + 14, 2) != BITS_PER_SAMPLE) {
                problem = path + ": not 16-bit PCM";
                return false;
            }
            sound.channels = static_cast<int>(ReadLittle(bytes, body + 2, 2));
            sound.sampleRate = static_cast<int>(ReadLittle(bytes, body + 4, 4));
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && haveFormat) {
            // Two bytes per sample, so an odd trailing byte is ignored.
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                sound.samples[i] = static_cast<std::int16_t>(ReadLittle(bytes, body + 2 * i, 2));
            }
            return true;
        }
        // RIFF pads odd-sized chunks with one byte, so a 7-byte chunk advances the walk by 8 + 8
        // bytes.
        at = body + size + (size & 1);
    }
    problem = path + ": no format and data chunks";
    return false;
}

std::vector<std::uint8_t> MakeWaveImage(const PcmSound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    // Bytes per frame. For example, stereo gives 2 * 16 / 8 = 4.
    const auto blockAlign = static_cast<std::uint32_t>(sound.channels * BITS_PER_SAMPLE / 8);
    std::vector<std::uint8_t> image;
    PutTag(image, "RIFF");
    // The RIFF size counts everything after this field: "WAVE", the fmt header and its 16-byte
    // body, and the data header and the data, which makes the file 8 bytes longer than this value.
    PutLittle(image, 4 + 8 + FMT_CHUNK_SIZE + 8 + dataBytes, 4);
    PutTag(image, "WAVE");
    PutTag(image, "fmt ");
    PutLittle(image, FMT_CHUNK_SIZE, 4);
    PutLittle(image, PCM_FORMAT, 2);
    PutLittle(image, static_cast<std::uint32_t>(sound.channels), 2);
    PutLittle(image, static_cast<std::uint32_t>(sound.sampleRate), 4);
    // Byte rate. For example, 44100 Hz stereo gives 44100 * 4 = 176400.
    PutLittle(image, static_cast<std::uint32_t>(sound.sampleRate) * blockAlign, 4);
    PutLittle(image, blockAlign, 2);
    PutLittle(image, BITS_PER_SAMPLE, 2);
    PutTag(image, "data");
    PutLittle(image, dataBytes, 4);
    for (std::int16_t sample : sound.samples) {
        // The unsigned cast keeps the two's-complement bits, so -1 is written as 0xFF, 0xFF.
        PutLittle(image, static_cast<std::uint16_t>(sample), 2);
    }
    return image;
}
