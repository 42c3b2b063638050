#include "app/screen_dispatcher.h"

#include "app/main_menu.h"
#include "app/main_program.h"
#include "content/media_catalogue.h"
#include "content/screen_state.h"
#include "platform/sound_output.h"

ScreenSelection SelectScreen(std::int8_t) {
    return {Screen::MainMenu};
}

namespace {

void RunScreen(const ScreenSelection& selection) {
    switch (selection.screen) {
    case Screen::MainMenu:
    default:
        ShowMainMenu();
        break;
    }
}

} // namespace

void ScreenDispatcher() {
    StartSoundPlayback(SOUND_BACKGROUND_MUSIC, SoundPlayback::Looped);
    do {
        RunScreen(SelectScreen(ScreenCode));
    } while (ScreenCode != SCREEN_EXIT);
    PutExitPhotoOnClipboard();
    EndProgram();
}
