#pragma once

#include <array>
#include <string_view>

// The stored texts of the start-up notices, in UTF-8. Each text is its pieces joined in order with
// nothing between them, so every blank and line break ("\r") belongs to a piece.

constexpr int FREEWARE_NOTICE_PIECE_COUNT = 3;
constexpr int TERMS_OF_USE_PIECE_COUNT = 14;
constexpr int LINK_DISCLAIMER_PIECE_COUNT = 11;

extern const std::array<std::string_view, FREEWARE_NOTICE_PIECE_COUNT> FREEWARE_NOTICE_PIECES;
extern const std::string_view PUBLISHER_NOTICE_TEXT;
extern const std::array<std::string_view, TERMS_OF_USE_PIECE_COUNT> TERMS_OF_USE_PIECES;
extern const std::array<std::string_view, LINK_DISCLAIMER_PIECE_COUNT> LINK_DISCLAIMER_PIECES;

extern const std::string_view FREEWARE_NOTICE_CAPTION;
extern const std::string_view TERMS_OF_USE_CAPTION;
extern const std::string_view LINK_DISCLAIMER_CAPTION;
