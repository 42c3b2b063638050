#include "tests/benchmarks/page_turn/result_table.h"

#include <cstdio>

void PrintReportHead(const RunSettings& settings) {
    std::printf(
        "Page turns end to end on this X server, with the pointer in the window: the time from the input\n"
        "(the release of a click held %d ms, or one wheel step) to the page drawn, that is to the\n"
        "window's last drawing (XDamage) once it has drawn beyond the control used and then nothing\n"
        "for %d ms.\n"
        "program: the screen, run by its own procedure after the shared start-up preparation.\n"
        "floor:   a bare Qt 6 Widgets program with the same window, widgets, texts, fonts and pictures,\n"
        "         which turns the page by giving its widgets the next page's texts and pictures\n"
        "         (decoding the JPEG picture where the screen decodes one).\n"
        "Both run at once on the same display; %d turns per arm in alternating blocks of %d, each\n"
        "block after %d turns not counted. Missed: turns after which nothing beyond the control was\n"
        "drawn within %d ms.\n\n",
        settings.holdMs, settings.quietMs, settings.turnsPerArm, settings.blockTurns, settings.warmUpTurns,
        settings.timeoutMs);
    std::printf("| page turn | program p50 / p99 ms | floor p50 / p99 ms | ratio p50 / p99 | "
                "missed (program / floor) |\n");
    std::printf("|---|---|---|---|---|\n");
    std::fflush(stdout);
}

void PrintReportRow(const char* pageTurn, const ArmFigures& program, const ArmFigures& floor) {
    std::printf("| %s | %.2f / %.2f | %.2f / %.2f | %.1fx / %.1fx | %d / %d |\n", pageTurn, program.p50Ms,
                program.p99Ms, floor.p50Ms, floor.p99Ms, program.p50Ms / floor.p50Ms,
                program.p99Ms / floor.p99Ms, program.missed, floor.missed);
    std::fflush(stdout);
}
