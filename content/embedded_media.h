#pragma once

#include <cstddef>

// Media built into the program at build time from the sources under content/pictures and
// content/sounds.
struct EmbeddedBlob {
    const unsigned char* data;
    std::size_t size;
};

// PNG, 48 x 48, 24-bit colour.
extern const EmbeddedBlob EMBEDDED_PROGRAM_ICON;
