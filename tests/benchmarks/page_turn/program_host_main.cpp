// The program's arm of the page-turn benchmark: one screen of the program, run by its own
// procedure after the shared start-up preparation, on the X display and waiting for input. Until
// the screen first waits for input it answers the notice box that a screen opens with; then it
// reports its window and steps aside, so that from there on the program waits and draws exactly
// as it does on its own. The driver (page_turn_benchmark) starts it as
//   page_turn_program <page turn>
#include "app/startup_steps.h"
#include "platform/platform_services.h"
#include "platform/random_numbers.h"
#include "platform/toolkit_testing.h"
#include "questions/question_page.h"
#include "questions/question_trainer.h"
#include "questions/theory_exam.h"
#include "screen/screen_frame.h"
#include "species/species_browser.h"
#include "tackle/tackle_assembly_screen.h"
#include "tackle/tackle_browser.h"
#include "tackle/tackle_page_layout.h"
#include "tackle/tackle_trainer.h"
#include "tests/benchmarks/page_turn/host_side.h"
#include "tests/benchmarks/page_turn/page_turns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

struct ProgramScreen {
    void (*show)();
    int forwardControl;
    int backControl;
};

ProgramScreen ScreenOf(PageTurnScreen screen) {
    switch (screen) {
    case PageTurnScreen::TackleTrainer:
        return {ShowTackleTrainer, SlotListControl(WHEELED_SLOT), SlotListControl(WHEELED_SLOT)};
    case PageTurnScreen::TackleBrowser:
        return {ShowTackleBrowser, NEXT_TASK_BUTTON.control, PREVIOUS_TASK_BUTTON.control};
    case PageTurnScreen::TheoryExam:
        return {RunTheoryExam, NEXT_QUESTION_BUTTON.control, PREVIOUS_QUESTION_BUTTON.control};
    case PageTurnScreen::QuestionTrainer:
        return {[] { ShowQuestionTrainer(TRAINED_AREA); }, NEXT_QUESTION_BUTTON.control,
                PREVIOUS_QUESTION_BUTTON.control};
    case PageTurnScreen::SpeciesBrowser:
        return {ShowSpeciesBrowser, NEXT_PICTURE_BUTTON.control, PREVIOUS_PICTURE_BUTTON.control};
    }
    return {};
}

void AnswerNoticeOrReport(const ProgramScreen& screen) {
    if (auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        notice->buttons().constFirst()->click();
        return;
    }
    ReportReady(*FindWindowWidget(SCREEN_WINDOW), *FindControlWidget(screen.forwardControl),
                *FindControlWidget(screen.backControl));
    // Removed once this call has returned: the handler must not destroy itself while it runs.
    QMetaObject::invokeMethod(
        qApp, [] { SetIdleHandlerForTesting(nullptr); }, Qt::QueuedConnection);
}

} // namespace

int main(int argc, char** argv) {
    const PageTurn* turn = PageTurnOfArguments(argc, argv);
    if (turn == nullptr) {
        return 2;
    }
    StartPlatformServices();
    if (!PrepareScreens()) {
        std::fputs("no sound output: set SDL_AUDIODRIVER=dummy\n", stderr);
        return 1;
    }
    SeedRandomGeneratorForTesting(DRAW_SEED);
    const ProgramScreen screen = ScreenOf(turn->screen);
    SetIdleHandlerForTesting([&screen] { AnswerNoticeOrReport(screen); });
    screen.show();
    ShutDownLibraries();
}
