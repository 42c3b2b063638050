#pragma once

#include "platform/double_click_guard.h"

#include <QApplication>

// The program's application object: it sees every event before it is delivered.
class ProgramApplication final : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    DoubleClickGuard doubleClickGuard_;
};
