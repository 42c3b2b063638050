#include "app/main_program.h"
#include "platform/platform_services.h"

#include <iostream>

namespace {

constexpr int NO_DISPLAY_EXIT_CODE = 1;

} // namespace

// The command line is not read: no argument has any effect.
int main() {
    switch (SelectReachableDisplay()) {
    case DisplayReach::NoneNamed:
        std::cerr
            << "Kellvarn Trainer braucht eine grafische Sitzung: weder DISPLAY noch WAYLAND_DISPLAY ist "
               "gesetzt.\n"
               "Kellvarn Trainer needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
        return NO_DISPLAY_EXIT_CODE;
    case DisplayReach::NoAnswer:
        std::cerr << "Kellvarn Trainer braucht eine grafische Sitzung: die eingestellte Anzeige "
                     "(DISPLAY, WAYLAND_DISPLAY) ist nicht erreichbar.\n"
                     "Kellvarn Trainer needs a graphical session: the display that is set (DISPLAY, "
                     "WAYLAND_DISPLAY) cannot be reached.\n";
        return NO_DISPLAY_EXIT_CODE;
    case DisplayReach::Reachable:
        break;
    }
    MainProgram();
}
