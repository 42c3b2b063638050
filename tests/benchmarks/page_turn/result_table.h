#pragma once

#include "tests/benchmarks/page_turn/turn_record.h"

// The benchmark's report on standard output: what was measured and how, then a Markdown table
// with one row per page turn, the program beside its floor.

struct RunSettings {
    int turnsPerArm;
    int blockTurns;
    int warmUpTurns;
    int holdMs;
    int quietMs;
    int timeoutMs;
};

void PrintReportHead(const RunSettings& settings);
void PrintReportRow(const char* pageTurn, const ArmFigures& program, const ArmFigures& floor);
