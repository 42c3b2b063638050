#include "platform/program_application.h"

#include "platform/toolkit_state.h"

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    if (doubleClickGuard_.holdsBack(*receiver, *event)) {
        return true;
    }
    ReportUserInput(*receiver, *event);
    CompleteCarriedPress(*receiver, *event);
    return QApplication::notify(receiver, event);
}
