// The floor's arm of the page-turn benchmark: a bare Qt 6 Widgets program that shows the same
// window and widgets as the screen, and turns the page as such a program does: it gives the
// page's widgets the next page's texts and pictures, decoding a JPEG picture where the screen
// decodes one. Its texts, fonts and pictures come from the program's content, made once at start
// as the program makes them; what it does per turn is Qt's alone. The driver (page_turn_benchmark) starts it
// as
//   page_turn_floor <page turn>
#include "app/startup_steps.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/random_numbers.h"
#include "screen/random_draws.h"
#include "tests/benchmarks/floor/floor_question_pages.h"
#include "tests/benchmarks/floor/floor_species_browser.h"
#include "tests/benchmarks/floor/floor_tackle_browser.h"
#include "tests/benchmarks/floor/floor_tackle_trainer.h"
#include "tests/benchmarks/page_turn/host_side.h"
#include "tests/benchmarks/page_turn/page_turns.h"

#include <QApplication>
#include <QStyleFactory>
#include <memory>

namespace {

// What a program made with Qt alone does to show the next page.
constexpr FloorScreen::PagePass IN_PLACE = FloorScreen::PagePass::UpdatedInPlace;

// A floor shown with its first page, and the controls that turn it.
struct ShownFloor {
    std::unique_ptr<FloorScreen> screen;
    QWidget* forward;
    QWidget* back;
};

ShownFloor ShowPaging(std::unique_ptr<FloorScreen> screen) {
    screen->Show();
    QWidget* next = &screen->nextButton();
    QWidget* previous = &screen->previousButton();
    return {std::move(screen), next, previous};
}

// The same draws, in the same order, as the screen's own.
ShownFloor ShowFloor(PageTurnScreen screen) {
    switch (screen) {
    case PageTurnScreen::TackleTrainer: {
        auto trainer = std::make_unique<FloorTackleTrainer>(IN_PLACE, DrawItemNumber(TACKLE_TASK_COUNT));
        trainer->Show();
        QComboBox* list = &trainer->list(WHEELED_SLOT);
        return {std::move(trainer), list, list};
    }
    case PageTurnScreen::TackleBrowser:
        return ShowPaging(std::make_unique<FloorTackleBrowser>(IN_PLACE));
    case PageTurnScreen::TheoryExam:
        BuildExamPaper();
        return ShowPaging(std::make_unique<FloorExamQuestions>(IN_PLACE));
    case PageTurnScreen::QuestionTrainer:
        return ShowPaging(std::make_unique<FloorQuestionTrainer>(
            IN_PLACE, TRAINED_AREA, DrawStartItem(AREA_QUESTION_COUNT[TRAINED_AREA])));
    case PageTurnScreen::SpeciesBrowser:
        return ShowPaging(std::make_unique<FloorSpeciesBrowser>(IN_PLACE));
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    const PageTurn* turn = PageTurnOfArguments(argc, argv);
    if (turn == nullptr) {
        return 2;
    }
    QApplication application(argc, argv);
    // The style the program's own style is made from.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LoadBuiltInContent();
    DecodeEmbeddedPictures();
    MakeScreenFonts();
    SeedRandomGeneratorForTesting(DRAW_SEED);
    const ShownFloor floor = ShowFloor(turn->screen);
    QMetaObject::invokeMethod(
        &application, [&floor] { ReportReady(floor.screen->window(), *floor.forward, *floor.back); },
        Qt::QueuedConnection);
    return QApplication::exec();
}
