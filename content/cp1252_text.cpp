/*
 * Turns cp1252 bytes into UTF-8 one byte at a time: bytes 0x80 to 0x9f are looked up in the table,
 * every other byte is its own code point, and AppendUtf8 encodes the result.
 */
#include "content/cp1252_text.h"

namespace {

// cp1252 differs from Latin-1 only in 0x80 to 0x9f.
constexpr char32_t HIGH_CONTROL_RANGE[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
    // Every value passed in is below 0x10000, so at most three bytes are needed; e.g. 0xe9 becomes
    // 0xc3 0xa9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

} // namespace

std::string DecodeCp1252(const unsigned char* text, std::size_t length) {
    std::string out;
    // Each input byte gives at least one output byte, so length is a lower bound.
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = text[i];
        AppendUtf8(out, c >= 0x80 && c < 0xa0 ? HIGH_CONTROL_RANGE[c - 0x80] : char32_t{c});
    }
    return out;
}
