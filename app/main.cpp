#include "app/main_program.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int NO_DISPLAY_EXIT_CODE = 1;

// Without any of these, Qt finds no platform to draw on and aborts the program.
bool HasGraphicalSession() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

} // namespace

// The command line is not read: no argument has any effect.
int main() {
    if (!HasGraphicalSession()) {
        std::cerr
            << "Kellvarn Trainer braucht eine grafische Sitzung: weder DISPLAY noch WAYLAND_DISPLAY ist "
               "gesetzt.\n"
               "Kellvarn Trainer needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
        return NO_DISPLAY_EXIT_CODE;
    }
    MainProgram();
}
