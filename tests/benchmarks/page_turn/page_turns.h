#pragma once

#include "content/content_layout.h"
#include "questions/exam_paper.h"
#include "tackle/tackle_answer_key.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The page turns that the end-to-end benchmark measures, each in the program and in its floor.

enum class PageTurnScreen { TackleTrainer, TackleBrowser, TheoryExam, QuestionTrainer, SpeciesBrowser };

enum class TurnInput {
    HeldClick, // a press, a short hold and the release on the control
    WheelStep, // one step of the mouse wheel over the control
};

struct PageTurn {
    const char* name;        // how the hosts are told which screen to show
    const char* description; // the row of the benchmark's table
    PageTurnScreen screen;
    TurnInput input;
    // Turns forward before as many turns back, for a screen that stops at its last page or list
    // entry; 0 where the turns forward go round.
    int sweep;
};

// Inline, so that every file sees the same turns and a turn found by name is one of them.
inline constexpr std::array<PageTurn, 5> PAGE_TURNS{{
    {"tackle-trainer-list", "tackle trainer, a list entry chosen", PageTurnScreen::TackleTrainer,
     TurnInput::WheelStep, 1},
    {"tackle-browser-next", "tackle browser, next", PageTurnScreen::TackleBrowser, TurnInput::HeldClick,
     TACKLE_TASK_COUNT - 1},
    {"theory-exam-next", "theory exam, next", PageTurnScreen::TheoryExam, TurnInput::HeldClick,
     EXAM_QUESTION_COUNT - 1},
    {"question-trainer-next", "question trainer, next", PageTurnScreen::QuestionTrainer, TurnInput::HeldClick,
     0},
    {"species-browser-next", "species browser, next (JPEG decoded)", PageTurnScreen::SpeciesBrowser,
     TurnInput::HeldClick, 0},
}};

// The question trainer's subject area.
constexpr int TRAINED_AREA = 1;
// The tackle trainer's list that the wheel turns between its empty entry and its first option: that
// option is right for every task, so each step turns the slot's marker between wrong and right.
constexpr int WHEELED_SLOT = static_cast<int>(TackleSlot::Measuring);
// Both arms draw their start items and exam paper from this seed, so that they show the same texts.
constexpr std::uint32_t DRAW_SEED = 1;

// The page turn of that name, or null.
const PageTurn* FindPageTurn(std::string_view name);
// The names of all, for a usage line.
std::string PageTurnNames();
