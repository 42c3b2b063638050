/*
 * Reads a TOML manifest of built-in pictures and checks it against the picture names the program
 * declares, collecting every problem as a line of text instead of stopping at the first.
 * ReadPictureManifest parses the file and passes each [[picture]] table to ReadEntry, whose field
 * readers report through a Refusal callback that adds the file and record label. A repeated name
 * is reported, but the entry is still kept. The manifest's names are compared both ways with the
 * program's list only when no error was found before.
 */
#include "tools/picture_manifest.h"

#include "content/embedded_media.h"
#include "platform/jpeg_decoder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string_view>
#include <toml++/toml.h>

namespace {

// The names the program declares for these pictures: one left out fails the program's link.
#define KELLVARN_QUOTED_NAME(name) #name,
// The program's picture list macro turns each declared name into a quoted string, so this check
// and the program's declarations come from one list.
constexpr std::string_view PROGRAM_PICTURE_NAMES[] = {KELLVARN_MANIFEST_PICTURES(KELLVARN_QUOTED_NAME)};
#undef KELLVARN_QUOTED_NAME

// ReadEntry checks that all five keys exist before reading any of them, so an absent key gives one
// message instead of a misleading type complaint for each field.
constexpr std::array<const char*, 5> ENTRY_KEYS{"name", "source", "width", "height", "kind"};

// The name becomes a C++ variable of the generated source.
const std::regex IDENTIFIER("[A-Za-z_][A-Za-z0-9_]*");

using Refusal = std::function<void(const std::string& rule)>;

// Called only for keys known to exist. A value of another TOML type, such as an integer, is
// refused and yields nullopt.
std::optional<std::string> TextField(const toml::table& entry, const char* key, const Refusal& refuse) {
    if (const toml::value<std::string>* text = entry[key].as_string()) {
        return text->get();
    }
    refuse(std::string(key) + " is not a string");
    return std::nullopt;
}

// A side the program's JPEG decoder accepts.
std::optional<int> SideField(const toml::table& entry, const char* key, const Refusal& refuse) {
    const toml::value<std::int64_t>* side = entry[key].as_integer();
    if (side == nullptr) {
        refuse(std::string(key) + " is not a whole number");
    } else if (side->get() < 1 || side->get() > MAX_JPEG_SIDE) {
        refuse(std::string(key) + " " + std::to_string(side->get()) + " is not from 1 to " +
               std::to_string(MAX_JPEG_SIDE));
    } else {
        return static_cast<int>(side->get());
    }
    return std::nullopt;
}

std::optional<JpegKind> KindField(const toml::table& entry, const Refusal& refuse) {
    const std::optional<std::string> kind = TextField(entry, "kind", refuse);
    // An empty optional compares unequal to both strings, so a non-string kind, which TextField
    // already refused, skips the message at the end and is reported only once.
    if (kind == "baseline") {
        return JpegKind::Baseline;
    }
    if (kind == "progressive") {
        return JpegKind::Progressive;
    }
    if (kind) {
        refuse("kind \"" + *kind + "\" is not \"baseline\" or \"progressive\"");
    }
    return std::nullopt;
}

// Reports every field of the wrong type or out of its range, not only the first.
std::optional<ManifestPicture> ReadEntry(const toml::table& entry, const Refusal& refuse) {
    if (!std::all_of(ENTRY_KEYS.begin(), ENTRY_KEYS.end(),
                     [&](const char* key) { return entry.contains(key); })) {
        refuse("needs name, source, width, height and kind (baseline or progressive)");
        return std::nullopt;
    }
    auto name = TextField(entry, "name", refuse);
    if (name && !std::regex_match(*name, IDENTIFIER)) {
        refuse("name \"" + *name + "\" is not an identifier");
        // Clearing the name rejects the entry, but the remaining fields are still read, so their
        // faults are reported too.
        name.reset();
    }
    const auto source = TextField(entry, "source", refuse);
    const auto width = SideField(entry, "width", refuse);
    const auto height = SideField(entry, "height", refuse);
    const auto kind = KindField(entry, refuse);
    // Every field has been read and reported by now, so a bad entry lists all its faults in one
    // pass.
    if (!name || !source || !width || !height || !kind) {
        return std::nullopt;
    }
    return ManifestPicture{*name, *source, *width, *height, *kind};
}

} // namespace

PictureManifest ReadPictureManifest(const std::string& path) {
    PictureManifest manifest;
    // Produces lines of the form "path: picture 3 (name): width is not a whole number".
    const auto error = [&](const std::string& record, const std::string& rule) {
        manifest.errors.push_back(path + ": " + record + ": " + rule);
    };
    toml::table table;
    try {
        table = toml::parse_file(path);
    } catch (const toml::parse_error& failure) {
        // No table exists after a parse failure, so only the line where the TOML error begins is
        // reported.
        error("line " + std::to_string(failure.source().begin.line), std::string(failure.description()));
        return manifest;
    }
    // Covers both a missing `picture` key and one that is not an array of tables.
    const toml::array* pictures = table["picture"].as_array();
    if (pictures == nullptr) {
        error("file", "no [[picture]] entries");
        return manifest;
    }
    // Each name with the number of the first entry that has it.
    std::map<std::string, std::size_t> entryNamed;
    for (std::size_t index = 0; index < pictures->size(); ++index) {
        const std::size_t number = index + 1;
        std::string record = "picture " + std::to_string(number);
        const toml::table* entry = (*pictures)[index].as_table();
        if (entry == nullptr) {
            error(record, "is not a table");
            continue;
        }
        // The name is added to the label only when it is a string, so later messages about this
        // entry carry the name even if the entry fails for other reasons.
        if (const auto name = (*entry)["name"].value_exact<std::string>()) {
            record += " (" + *name + ")";
        }
        const std::optional<ManifestPicture> picture =
            ReadEntry(*entry, [&](const std::string& rule) { error(record, rule); });
        if (!picture) {
            continue;
        }
        // emplace keeps the first entry's number. For example, a third entry that repeats the
        // first one's name reports "has the same name as picture 1", and it is still appended.
        if (const auto [first, added] = entryNamed.emplace(picture->name, number); !added) {
            error(record, "has the same name as picture " + std::to_string(first->second));
        }
        manifest.pictures.push_back(*picture);
    }
    // Compared with the program's names only once every entry reads cleanly, so that a broken entry
    // is not reported a second time as a picture missing.
    if (!manifest.errors.empty()) {
        return manifest;
    }
    for (const std::string_view needed : PROGRAM_PICTURE_NAMES) {
        if (entryNamed.count(std::string(needed)) == 0) {
            error("file", "no picture is named " + std::string(needed) + ", which the program needs");
        }
    }
    // No entry was skipped when execution gets here, so index + 1 equals the entry's number in the
    // file.
    for (std::size_t index = 0; index < manifest.pictures.size(); ++index) {
        const std::string& name = manifest.pictures[index].name;
        if (std::find(std::begin(PROGRAM_PICTURE_NAMES), std::end(PROGRAM_PICTURE_NAMES), name) ==
            std::end(PROGRAM_PICTURE_NAMES)) {
            error("picture " + std::to_string(index + 1) + " (" + name + ")",
                  "is no picture the program declares");
        }
    }
    return manifest;
}
