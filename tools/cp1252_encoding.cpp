#include "tools/cp1252_encoding.h"

#include <cstdint>
#include <cstdio>

namespace {

// The letters beyond ASCII that the texts use; cp1252 has them at their Latin-1 places.
constexpr char32_t ALLOWED_LETTERS[] = {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'°'};

bool Allowed(char32_t c) {
    if (c >= 0x20 && c <= 0x7e) {
        return true;
    }
    for (char32_t letter : ALLOWED_LETTERS) {
        if (c == letter) {
            return true;
        }
    }
    return false;
}

// Reads one code point; false for malformed UTF-8.
bool NextCodePoint(const std::string& text, std::size_t& at, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(at);
    int length = first < 0x80           ? 1
                 : (first >> 5) == 0x6  ? 2
                 : (first >> 4) == 0xe  ? 3
                 : (first >> 3) == 0x1e ? 4
                                        : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        return false;
    }
    c = length == 1 ? first : first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + static_cast<std::size_t>(i));
        if ((next >> 6) != 0x2) {
            return false;
        }
        c = (c << 6) | (next & 0x3f);
    }
    at += static_cast<std::size_t>(length);
    return true;
}

} // namespace

bool EncodeCp1252(const std::string& utf8, std::string& cp1252, std::string& problem) {
    cp1252.clear();
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        if (!NextCodePoint(utf8, at, c)) {
            problem = "is not valid UTF-8";
            return false;
        }
        if (c == U'\r' || c == U'\n') {
            cp1252 += static_cast<char>(c);
            continue;
        }
        if (!Allowed(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            problem = std::string("holds the character ") + code +
                      ", outside printable ASCII and \u00e4 \u00f6 \u00fc \u00c4 \u00d6 \u00dc \u00df \u00b0";
            return false;
        }
        cp1252 += static_cast<char>(c);
    }
    return true;
}
