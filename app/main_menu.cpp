#include "app/main_menu.h"

#include "platform/toolkit.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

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

// In creation order; a button's number is the code of its screen. The first two groups show and ask the same
// subject areas; only their frames tell them apart.
constexpr std::array<MenuControl, 25> MENU_CONTROLS{{
    {10, Kind::GroupFrame, 25, 20, 230, 450, "Fragen und Antworten anschauen"},
    {SCREEN_QUESTION_BROWSER_BASE + 1, Kind::Button, 40, 50, 200, 40, "Allgemeine Fischkunde"},
    {SCREEN_QUESTION_BROWSER_BASE + 2, Kind::Button, 40, 100, 200, 40, "Spezielle Fischkunde"},
    {SCREEN_QUESTION_BROWSER_BASE + 3, Kind::Button, 40, 150, 200, 40, "Gewässerkunde und Fischhege"},
    {SCREEN_QUESTION_BROWSER_BASE + 4, Kind::Button, 40, 200, 200, 40, "Natur- und Tierschutz"},
    {SCREEN_QUESTION_BROWSER_BASE + 5, Kind::Button, 40, 250, 200, 40, "Gerätekunde"},
    {SCREEN_QUESTION_BROWSER_BASE + 6, Kind::Button, 40, 300, 200, 40, "Gesetzeskunde"},
    {SCREEN_SPECIES_BROWSER, Kind::Button, 40, 370, 200, 40, "Artenkenntnis der Fische"},
    {SCREEN_TACKLE_BROWSER, Kind::Button, 40, 420, 200, 40, "Angelgeräte zusammenstellen"},
    {20, Kind::GroupFrame, 285, 20, 230, 450, "Fragen und Antworten lernen"},
    {SCREEN_QUESTION_TRAINER_BASE + 1, Kind::Button, 300, 50, 200, 40, "Allgemeine Fischkunde"},
    {SCREEN_QUESTION_TRAINER_BASE + 2, Kind::Button, 300, 100, 200, 40, "Spezielle Fischkunde"},
    {SCREEN_QUESTION_TRAINER_BASE + 3, Kind::Button, 300, 150, 200, 40, "Gewässerkunde und Fischhege"},
    {SCREEN_QUESTION_TRAINER_BASE + 4, Kind::Button, 300, 200, 200, 40, "Natur- und Tierschutz"},
    {SCREEN_QUESTION_TRAINER_BASE + 5, Kind::Button, 300, 250, 200, 40, "Gerätekunde"},
    {SCREEN_QUESTION_TRAINER_BASE + 6, Kind::Button, 300, 300, 200, 40, "Gesetzeskunde"},
    {SCREEN_SPECIES_TRAINER, Kind::Button, 300, 370, 200, 40, "Artenkenntnis der Fische"},
    {SCREEN_TACKLE_TRAINER, Kind::Button, 300, 420, 200, 40, "Angelgeräte zusammenstellen"},
    {30, Kind::GroupFrame, 545, 20, 230, 450, "Kellvarn simulieren"},
    {SCREEN_THEORY_EXAM, Kind::Button, 560, 50, 200, 290, "Theoretische Prüfung"},
    {SCREEN_SPECIES_EXAM, Kind::Button, 560, 370, 200, 40, "Prüfung Artenkenntnis"},
    {SCREEN_TACKLE_EXAM, Kind::Button, 560, 420, 200, 40, "Prüfung Angelgeräte"},
    {SCREEN_RETAILER_PAGE, Kind::Button, 40, 520, 200, 40, "Zu Halvorin"},
    {SCREEN_OPTIONS, Kind::Button, 300, 520, 200, 40, "Optionen/Links"},
    {SCREEN_EXIT, Kind::Button, 560, 520, 200, 40, "Programm beenden"},
}};

} // namespace

void ShowMainMenu() {
    if (!OpenScreenWindow(MAIN_MENU_TITLE)) {
        // Without its window the menu could offer nothing; ending in order beats asking again
        // and again.
        ScreenCode = SCREEN_EXIT;
        return;
    }
    BeginPagePass();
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
