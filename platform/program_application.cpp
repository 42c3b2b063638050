#include "platform/program_application.h"

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    if (doubleClickGuard_.holdsBack(*receiver, *event)) {
        return true;
    }
    return QApplication::notify(receiver, event);
}
