#pragma once

#include "platform/double_click_guard.h"

#include <QApplication>

// The program's application object: it sees every event once, before it is delivered and before
// it travels on to the receiver's parents.
class ProgramApplication final : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    DoubleClickGuard doubleClickGuard_;
};
