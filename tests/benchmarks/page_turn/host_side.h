#pragma once

#include "tests/benchmarks/page_turn/page_turns.h"

#include <QWidget>

// A host's side of its talk with the driver: the page turn it is started for, its one argument,
// and the line that tells the driver its window waits for input (see ready_line.h).

// The page turn named by the host's argument; nothing, with the usage on standard error, for any
// other command line.
const PageTurn* PageTurnOfArguments(int argc, char** argv);

// Reports the window with the controls that turn its page forward and back.
void ReportReady(const QWidget& window, const QWidget& forward, const QWidget& back);
