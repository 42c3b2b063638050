#include "app/screen_dispatcher.h"

#include "app/main_menu.h"
#include "app/main_program.h"
#include "app/options_screen.h"
#include "app/retailer_page.h"
#include "content/content_layout.h"
#include "content/media_catalogue.h"
#include "platform/sound_output.h"
#include "questions/question_browser.h"
#include "questions/question_trainer.h"
#include "questions/theory_exam.h"
#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "species/species_browser.h"
#include "species/species_exam.h"
#include "species/species_trainer.h"
#include "tackle/tackle_browser.h"
#include "tackle/tackle_exam.h"
#include "tackle/tackle_trainer.h"

ScreenSelection SelectScreen(std::int8_t code) {
    if (code > SCREEN_QUESTION_BROWSER_BASE && code <= SCREEN_QUESTION_BROWSER_BASE + SUBJECT_AREA_COUNT) {
        return {Screen::QuestionBrowser, code - SCREEN_QUESTION_BROWSER_BASE};
    }
    if (code > SCREEN_QUESTION_TRAINER_BASE && code <= SCREEN_QUESTION_TRAINER_BASE + SUBJECT_AREA_COUNT) {
        return {Screen::QuestionTrainer, code - SCREEN_QUESTION_TRAINER_BASE};
    }
    switch (code) {
    case SCREEN_SPECIES_BROWSER:
        return {Screen::SpeciesBrowser, 0};
    case SCREEN_TACKLE_BROWSER:
        return {Screen::TackleBrowser, 0};
    case SCREEN_SPECIES_TRAINER:
        return {Screen::SpeciesTrainer, 0};
    case SCREEN_TACKLE_TRAINER:
        return {Screen::TackleTrainer, 0};
    case SCREEN_THEORY_EXAM:
        return {Screen::TheoryExam, 0};
    case SCREEN_SPECIES_EXAM:
        return {Screen::SpeciesExam, 0};
    case SCREEN_TACKLE_EXAM:
        return {Screen::TackleExam, 0};
    case SCREEN_RETAILER_PAGE:
        return {Screen::RetailerPage, 0};
    case SCREEN_OPTIONS:
        return {Screen::Options, 0};
    default:
        return {Screen::MainMenu, 0};
    }
}

void RunScreen(const ScreenSelection& selection) {
    switch (selection.screen) {
    case Screen::QuestionBrowser:
        ShowQuestionBrowser(selection.subjectArea);
        break;
    case Screen::QuestionTrainer:
        ShowQuestionTrainer(selection.subjectArea);
        break;
    case Screen::TheoryExam:
        RunTheoryExam();
        break;
    case Screen::SpeciesBrowser:
        ShowSpeciesBrowser();
        break;
    case Screen::SpeciesTrainer:
        ShowSpeciesTrainer();
        break;
    case Screen::SpeciesExam:
        RunSpeciesExam();
        break;
    case Screen::TackleBrowser:
        ShowTackleBrowser();
        break;
    case Screen::TackleTrainer:
        ShowTackleTrainer();
        break;
    case Screen::TackleExam:
        RunTackleExam();
        break;
    case Screen::RetailerPage:
        ShowRetailerPage();
        break;
    case Screen::Options:
        ShowOptionsScreen();
        break;
    case Screen::MainMenu:
        ShowMainMenu();
        break;
    }
}

void ScreenDispatcher() {
    StartSoundPlayback(SOUND_BACKGROUND_MUSIC, SoundPlayback::Looped);
    do {
        RunScreen(SelectScreen(ScreenCode));
    } while (ScreenCode != SCREEN_EXIT);
    PutExitPhotoOnClipboard();
    EndProgram();
}
