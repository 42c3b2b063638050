#include "app/screen_dispatcher.h"

#include "app/main_menu.h"
#include "app/main_program.h"
#include "content/content_layout.h"
#include "content/media_catalogue.h"
#include "content/screen_state.h"
#include "platform/sound_output.h"
#include "questions/question_browser.h"
#include "questions/question_trainer.h"
#include "questions/theory_exam.h"

ScreenSelection SelectScreen(std::int8_t code) {
    if (code > SCREEN_QUESTION_BROWSER_BASE && code <= SCREEN_QUESTION_BROWSER_BASE + SUBJECT_AREA_COUNT) {
        return {Screen::QuestionBrowser, code - SCREEN_QUESTION_BROWSER_BASE};
    }
    if (code > SCREEN_QUESTION_TRAINER_BASE && code <= SCREEN_QUESTION_TRAINER_BASE + SUBJECT_AREA_COUNT) {
        return {Screen::QuestionTrainer, code - SCREEN_QUESTION_TRAINER_BASE};
    }
    if (code == SCREEN_THEORY_EXAM) {
        return {Screen::TheoryExam, 0};
    }
    return {Screen::MainMenu, 0};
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
