#include "app/main_menu.h"

#include "content/screen_frame.h"
#include "content/screen_state.h"
#include "platform/toolkit.h"

#include <array>

namespace {

constexpr const char* MAIN_MENU_TITLE = "Hauptmenu Kellvarn für Nordrhein Westfalen";

enum class Kind { GroupFrame, Button };

struct MenuControl {
    int number;
    Kind kind;
    int x, y, width, height;
    const char* text;
};

// In creation order. The first two groups show and ask the same subject areas; only their
// frames tell them apart.
constexpr std::array<MenuControl, 25> MENU_CONTROLS{{
    {10, Kind::GroupFrame, 25, 20, 230, 450, "Fragen und Antworten anschauen"},
    {11, Kind::Button, 40, 50, 200, 40, "Allgemeine Fischkunde"},
    {12, Kind::Button, 40, 100, 200, 40, "Spezielle Fischkunde"},
    {13, Kind::Button, 40, 150, 200, 40, "Gewässerkunde und Fischhege"},
    {14, Kind::Button, 40, 200, 200, 40, "Natur- und Tierschutz"},
    {15, Kind::Button, 40, 250, 200, 40, "Gerätekunde"},
    {16, Kind::Button, 40, 300, 200, 40, "Gesetzeskunde"},
    {17, Kind::Button, 40, 370, 200, 40, "Artenkenntnis der Fische"},
    {18, Kind::Button, 40, 420, 200, 40, "Angelgeräte zusammenstellen"},
    {20, Kind::GroupFrame, 285, 20, 230, 450, "Fragen und Antworten lernen"},
    {21, Kind::Button, 300, 50, 200, 40, "Allgemeine Fischkunde"},
    {22, Kind::Button, 300, 100, 200, 40, "Spezielle Fischkunde"},
    {23, Kind::Button, 300, 150, 200, 40, "Gewässerkunde und Fischhege"},
    {24, Kind::Button, 300, 200, 200, 40, "Natur- und Tierschutz"},
    {25, Kind::Button, 300, 250, 200, 40, "Gerätekunde"},
    {26, Kind::Button, 300, 300, 200, 40, "Gesetzeskunde"},
    {27, Kind::Button, 300, 370, 200, 40, "Artenkenntnis der Fische"},
    {28, Kind::Button, 300, 420, 200, 40, "Angelgeräte zusammenstellen"},
    {30, Kind::GroupFrame, 545, 20, 230, 450, "Kellvarn simulieren"},
    {31, Kind::Button, 560, 50, 200, 290, "Theoretische Prüfung"},
    {32, Kind::Button, 560, 370, 200, 40, "Prüfung Artenkenntnis"},
    {33, Kind::Button, 560, 420, 200, 40, "Prüfung Angelgeräte"},
    {96, Kind::Button, 40, 520, 200, 40, "Zu Halvorin"},
    {97, Kind::Button, 300, 520, 200, 40, "Optionen/Links"},
    {99, Kind::Button, 560, 520, 200, 40, "Programm beenden"},
}};

} // namespace

void ShowMainMenu() {
    ScreenCode = 0;
    if (!OpenScreenWindow(MAIN_MENU_TITLE)) {
        // Without its window the menu could offer nothing; ending in order beats asking again
        // and again.
        ScreenCode = SCREEN_EXIT;
        return;
    }
    for (const MenuControl& control : MENU_CONTROLS) {
        if (control.kind == Kind::GroupFrame) {
            CreateGroupFrame(control.number, control.x, control.y, control.width, control.height,
                             control.text);
        } else {
            CreatePushButton(control.number, control.x, control.y, control.width, control.height,
                             control.text);
        }
    }
    // The background picture (number 0) does not end the wait; the frames raise no events.
    AwaitCloseOrControl();
    CloseTopLevelWindow(SCREEN_WINDOW);
    if (LastEvent == EVENT_CLOSE) {
        ScreenCode = SCREEN_EXIT;
    }
}
