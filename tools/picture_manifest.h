#pragma once

#include "tools/jpeg_writer.h"

#include <string>
#include <vector>

// One built-in picture other than the species pictures, as content/pictures/pictures.toml names it.
struct ManifestPicture {
    std::string name;
    std::string source;
    int width = 0;
    int height = 0;
    JpegKind kind = JpegKind::Progressive;
};

struct PictureManifest {
    // Each names the file, the record or line and the rule broken; empty when the manifest is sound.
    std::vector<std::string> errors;
    std::vector<ManifestPicture> pictures;
};

// Also refuses a manifest that leaves out a picture the program declares in content/embedded_media.h
// or names one it does not.
PictureManifest ReadPictureManifest(const std::string& path);
