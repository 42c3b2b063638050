#include "tools/picture_manifest.h"

#include <optional>
#include <toml++/toml.h>

namespace {

std::optional<ManifestPicture> ReadEntry(const toml::table& entry) {
    const auto name = entry["name"].value<std::string>();
    const auto source = entry["source"].value<std::string>();
    const auto width = entry["width"].value<int>();
    const auto height = entry["height"].value<int>();
    const auto kind = entry["kind"].value<std::string>();
    if (!name || !source || !width || !height || !kind || (*kind != "baseline" && *kind != "progressive")) {
        return std::nullopt;
    }
    return ManifestPicture{*name, *source, *width, *height,
                           *kind == "baseline" ? JpegKind::Baseline : JpegKind::Progressive};
}

} // namespace

PictureManifest ReadPictureManifest(const std::string& path) {
    PictureManifest manifest;
    const auto error = [&](const std::string& record, const std::string& rule) {
        manifest.errors.push_back(path + ": " + record + ": " + rule);
    };
    toml::table table;
    try {
        table = toml::parse_file(path);
    } catch (const toml::parse_error& failure) {
        error("line " + std::to_string(failure.source().begin.line), std::string(failure.description()));
        return manifest;
    }
    const toml::array* pictures = table["picture"].as_array();
    if (pictures == nullptr) {
        error("file", "no [[picture]] entries");
        return manifest;
    }
    for (std::size_t index = 0; index < pictures->size(); ++index) {
        const std::string record = "picture " + std::to_string(index + 1);
        const toml::table* entry = (*pictures)[index].as_table();
        const std::optional<ManifestPicture> picture = entry == nullptr ? std::nullopt : ReadEntry(*entry);
        if (entry == nullptr) {
            error(record, "is not a table");
        } else if (!picture) {
            error(record, "needs name, source, width, height and kind (baseline or progressive)");
        } else {
            manifest.pictures.push_back(*picture);
        }
    }
    return manifest;
}
