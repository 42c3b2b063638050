#include "platform/fonts.h"

#include "platform/qt_handles.h"

#include <QGuiApplication>
#include <map>
#include <memory>

namespace {

// The screens are laid out in pixels for 96 dots per inch; a font of n points is as many pixels
// high as it would be there, whatever the display reports.
constexpr int LAYOUT_DOTS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;

std::map<int, std::unique_ptr<PlatformFont>>& FontSlots() {
    static std::map<int, std::unique_ptr<PlatformFont>> table;
    return table;
}

FontHandle Make(int slot, const std::string& face, int points, bool bold) {
    if (face.empty() || points <= 0) {
        return nullptr;
    }
    QFont font(QString::fromStdString(face));
    font.setPixelSize((points * LAYOUT_DOTS_PER_INCH + POINTS_PER_INCH / 2) / POINTS_PER_INCH);
    font.setBold(bold);
    auto& held = FontSlots()[slot];
    held = std::make_unique<PlatformFont>(font);
    return held.get();
}

} // namespace

FontHandle MakeFont(int slot, const std::string& face, int points) {
    return Make(slot, face, points, false);
}

FontHandle MakeBoldFont(int slot, const std::string& face, int points) {
    return Make(slot, face, points, true);
}

FontHandle GetFontHandle(int slot) {
    const auto found = FontSlots().find(slot);
    return found == FontSlots().end() ? nullptr : found->second.get();
}

void ReleaseFonts() {
    FontSlots().clear();
}

QFont QtFontOf(FontHandle font) {
    return font == nullptr ? QGuiApplication::font() : font->font;
}
