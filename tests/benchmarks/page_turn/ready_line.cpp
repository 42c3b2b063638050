#include "tests/benchmarks/page_turn/ready_line.h"

#include <cstdio>

namespace {

constexpr const char* LINE_FORMAT = "ready window %lu forward %d %d %d %d back %d %d %d %d";
constexpr int FIELD_COUNT = 9;
constexpr std::size_t LONGEST_LINE = 160;

} // namespace

std::string FormatReadyLine(const ReadyLine& ready) {
    char line[LONGEST_LINE];
    std::snprintf(line, sizeof line, LINE_FORMAT, ready.window, ready.forward.x, ready.forward.y,
                  ready.forward.width, ready.forward.height, ready.back.x, ready.back.y, ready.back.width,
                  ready.back.height);
    return std::string(line) + '\n';
}

std::optional<ReadyLine> ParseReadyLine(const std::string& line) {
    ReadyLine ready{};
    const int read = std::sscanf(line.c_str(), LINE_FORMAT, &ready.window, &ready.forward.x, &ready.forward.y,
                                 &ready.forward.width, &ready.forward.height, &ready.back.x, &ready.back.y,
                                 &ready.back.width, &ready.back.height);
    if (read != FIELD_COUNT) {
        return std::nullopt;
    }
    return ready;
}
