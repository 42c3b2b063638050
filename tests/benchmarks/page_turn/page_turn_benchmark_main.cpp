// End to end on an X server: how long a user waits from a click or a wheel step to the page drawn,
// for five page turns of the program, each beside its floor, a bare Qt 6 Widgets program doing the
// same work (page_turn_program and page_turn_floor, which this starts from its own folder). Both
// arms run at once on the same display, and the turns go to one arm, then the other, in
// alternating blocks, so that both share the machine's noise. scripts/run-page-turn-benchmark.sh
// runs it on Xvfb; on another X server without a window manager:
//   QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy page_turn_benchmark [--turns N] [--only <page turn>]
#include "tests/benchmarks/page_turn/host_process.h"
#include "tests/benchmarks/page_turn/page_turns.h"
#include "tests/benchmarks/page_turn/result_table.h"
#include "tests/benchmarks/page_turn/turn_record.h"
#include "tests/benchmarks/page_turn/x_server.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

using namespace std::chrono_literals;

namespace {

constexpr int DEFAULT_TURNS_PER_ARM = 600;
constexpr int BLOCK_TURNS = 50;
// After the driver has turned to an arm, the first turns take the switch of windows with them.
constexpr int WARM_UP_TURNS = 2;
constexpr auto CLICK_HOLD = 50ms;
constexpr auto QUIET = 25ms;
constexpr auto DRAWING_TIMEOUT = 2s;
constexpr auto READY_TIMEOUT = 60s;
constexpr unsigned int LEFT_BUTTON = 1;
constexpr unsigned int WHEEL_UP_BUTTON = 4;
constexpr unsigned int WHEEL_DOWN_BUTTON = 5;
constexpr const char* PROGRAM_HOST = "page_turn_program";
constexpr const char* FLOOR_HOST = "page_turn_floor";

struct Options {
    int turnsPerArm = DEFAULT_TURNS_PER_ARM;
    const PageTurn* only = nullptr;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
    if (argc % 2 == 0) {
        return std::nullopt;
    }
    Options options;
    for (int index = 1; index < argc; index += 2) {
        const std::string_view name = argv[index];
        const char* value = argv[index + 1];
        if (name == "--turns" && std::atoi(value) > 0) {
            options.turnsPerArm = std::atoi(value);
        } else if (name == "--only" && FindPageTurn(value) != nullptr) {
            options.only = FindPageTurn(value);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// One arm of a page turn: its host, where it turns its page, and its turns so far.
struct Arm {
    Arm(const std::filesystem::path& host, const PageTurn& turn) : process(host, turn.name) {}
    HostProcess process;
    ReadyLine ready{};
    int turnsTaken = 0;
    TurnRecord record;
};

class PageTurnRun {
public:
    PageTurnRun(XServer& server, const PageTurn& turn) : server_(server), turn_(turn) {}

    void TakeBlock(Arm& arm, int measuredTurns) {
        server_.BringToFront(arm.ready.window);
        server_.MovePointer(PointOf(arm, Control(arm)));
        server_.Settle(arm.ready.window, QUIET, Clock::now());
        for (int turn = 0; turn < WARM_UP_TURNS + measuredTurns; ++turn) {
            TakeTurn(arm, turn >= WARM_UP_TURNS);
        }
    }

private:
    bool Forward(const Arm& arm) const {
        return turn_.sweep == 0 || arm.turnsTaken % (2 * turn_.sweep) < turn_.sweep;
    }
    const WindowBox& Control(const Arm& arm) const {
        return Forward(arm) ? arm.ready.forward : arm.ready.back;
    }

    // Successive clicks alternate between two points of the button, further apart than a
    // double-click may stray, so that no two of them make a double-click.
    ScreenPoint PointOf(const Arm& arm, const WindowBox& control) const {
        const int x = control.x + control.width * (1 + arm.turnsTaken % 2) / 3;
        return server_.ToScreen(arm.ready.window, x, control.y + control.height / 2);
    }

    void TakeTurn(Arm& arm, bool measured) {
        const WindowBox control = Control(arm);
        Clock::time_point input;
        if (turn_.input == TurnInput::HeldClick) {
            server_.MovePointer(PointOf(arm, control));
            server_.PressButton(LEFT_BUTTON);
            server_.Settle(arm.ready.window, QUIET, Clock::now() + CLICK_HOLD);
            input = Clock::now();
            server_.ReleaseButton(LEFT_BUTTON);
        } else {
            const unsigned int wheel = Forward(arm) ? WHEEL_DOWN_BUTTON : WHEEL_UP_BUTTON;
            input = Clock::now();
            server_.PressButton(wheel);
            server_.ReleaseButton(wheel);
        }
        const std::optional<Clock::time_point> drawn =
            server_.AwaitPageDrawn(arm.ready.window, control, QUIET, DRAWING_TIMEOUT);
        ++arm.turnsTaken;
        if (!measured) {
            return;
        }
        if (!drawn) {
            arm.record.Missed();
        } else {
            arm.record.Turned(std::chrono::duration<double, std::milli>(*drawn - input).count());
        }
    }

    XServer& server_;
    const PageTurn& turn_;
};

bool Measure(XServer& server, const std::filesystem::path& hosts, const PageTurn& turn, int turnsPerArm) {
    Arm program(hosts / PROGRAM_HOST, turn);
    Arm floor(hosts / FLOOR_HOST, turn);
    for (Arm* arm : {&program, &floor}) {
        const std::optional<ReadyLine> ready = arm->process.AwaitReady(READY_TIMEOUT);
        if (!ready) {
            std::fprintf(stderr, "%s: a host did not show its window\n", turn.name);
            return false;
        }
        arm->ready = *ready;
        server.WatchDrawing(ready->window);
    }
    PageTurnRun run(server, turn);
    const int blocks = (turnsPerArm + BLOCK_TURNS - 1) / BLOCK_TURNS;
    for (int block = 0; block < blocks; ++block) {
        const int measured = std::min(BLOCK_TURNS, turnsPerArm - block * BLOCK_TURNS);
        // Program and floor take turns at going first: P F, F P, P F ...
        Arm& first = block % 2 == 0 ? program : floor;
        Arm& second = block % 2 == 0 ? floor : program;
        run.TakeBlock(first, measured);
        run.TakeBlock(second, measured);
    }
    PrintReportRow(turn.description, program.record.Figures(), floor.record.Figures());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--turns N] [--only <page turn>], the page turns being %s\n", argv[0],
                     PageTurnNames().c_str());
        return 2;
    }
    XServer server;
    if (!server.Connect()) {
        return 1;
    }
    const std::filesystem::path hosts = std::filesystem::path(argv[0]).parent_path();
    PrintReportHead(
        {options->turnsPerArm, BLOCK_TURNS, WARM_UP_TURNS, static_cast<int>(CLICK_HOLD.count()),
         static_cast<int>(QUIET.count()),
         static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(DRAWING_TIMEOUT).count())});
    for (const PageTurn& turn : PAGE_TURNS) {
        if ((options->only == nullptr || options->only == &turn) &&
            !Measure(server, hosts, turn, options->turnsPerArm)) {
            return 1;
        }
    }
}
