#pragma once

#include "content/content_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The content sources under content/texts, one file per subject area, one for the species and
// one for the tackle tasks and option lists.
extern const std::array<const char*, SUBJECT_AREA_COUNT + 1> AREA_SOURCE_FILES;
extern const char* const SPECIES_SOURCE_FILE;
extern const char* const TACKLE_SOURCE_FILE;

struct PackedContent {
    // Every text in cp1252 followed by one zero byte, section after section, nothing else.
    std::vector<std::uint8_t> block;
    std::array<std::size_t, CONTENT_SECTION_COUNT> sectionStarts{};
};

struct PackResult {
    // Each names the file, the record and the rule broken; empty when the sources are sound.
    std::vector<std::string> errors;
    PackedContent content;
};

PackResult PackContentSources(const std::filesystem::path& textsDirectory);

// C++ source defining the built-in block and its section starts.
std::string GenerateContentSource(const PackedContent& content);
