#include "tests/benchmarks/page_turn/page_turns.h"

const PageTurn* FindPageTurn(std::string_view name) {
    for (const PageTurn& turn : PAGE_TURNS) {
        if (name == turn.name) {
            return &turn;
        }
    }
    return nullptr;
}

std::string PageTurnNames() {
    std::string names;
    for (const PageTurn& turn : PAGE_TURNS) {
        names += names.empty() ? turn.name : std::string(", ") + turn.name;
    }
    return names;
}
