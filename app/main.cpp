#include "app/main_program.h"

// The command line is not read: no argument has any effect.
int main() {
    MainProgram();
}
