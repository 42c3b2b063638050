#include "app/main_program.h"

#include "app/screen_dispatcher.h"
#include "app/startup_notices.h"
#include "app/startup_steps.h"
#include "content/embedded_media.h"
#include "content/media_catalogue.h"
#include "platform/clipboard.h"
#include "platform/display.h"
#include "platform/message_boxes.h"
#include "platform/pause.h"
#include "platform/pictures.h"
#include "platform/platform_services.h"
#include "platform/sound_output.h"
#include "platform/toolkit.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

#include <cstdlib>

std::int32_t DisplayWidth = 0;
std::int32_t DisplayHeight = 0;
std::string FreewareNotice;

namespace {

constexpr int SPLASH_WIDTH = 800;
constexpr int SPLASH_HEIGHT = 200;
constexpr int CONTROL_BACKGROUND_PICTURE = 0;
constexpr int CONTROL_SPLASH_PICTURE = 55;

void OpenBackgroundWindow() {
    WindowHandle window = OpenTopLevelWindow(BACKGROUND_WINDOW, 0, 0, DisplayWidth, DisplayHeight,
                                             WINDOW_BORDERLESS, "Hintergrund");
    if (window == nullptr) {
        return;
    }
    SetControlParentWindow(GetWindowHandle(BACKGROUND_WINDOW));
    ScalePicture(PICTURE_BACKGROUND, DisplayWidth, DisplayHeight);
    CreatePictureControl(CONTROL_BACKGROUND_PICTURE, 0, 0, GetCurrentWindowInnerWidth(),
                         GetCurrentWindowInnerHeight(), GetPictureHandle(PICTURE_BACKGROUND));
}

void ShowSplash() {
    WindowHandle window = OpenTopLevelWindow(SCREEN_WINDOW, 0, 0, SPLASH_WIDTH, SPLASH_HEIGHT,
                                             WINDOW_BORDERLESS | WINDOW_SCREEN_CENTRED, "Halvorin");
    if (window == nullptr) {
        return;
    }
    SetControlParentWindow(GetWindowHandle(SCREEN_WINDOW));
    ScalePicture(PICTURE_SPLASH_BANNER, SPLASH_WIDTH, SPLASH_HEIGHT);
    CreatePictureControl(CONTROL_SPLASH_PICTURE, 0, 0, SPLASH_WIDTH, SPLASH_HEIGHT,
                         GetPictureHandle(PICTURE_SPLASH_BANNER));
    DrawCurrentWindowNow();
    PauseMilliseconds(SPLASH_DURATION_MS);
    CloseTopLevelWindow(SCREEN_WINDOW);
}

} // namespace

void MainProgram() {
    StartPlatformServices();
    SetProgramIcon(EMBEDDED_PROGRAM_ICON.data, EMBEDDED_PROGRAM_ICON.size);
    LoadBuiltInContent();
    DisplayWidth = GetDisplayWidth(0);
    DisplayHeight = GetDisplayHeight(0);
    ScreenCode = SCREEN_MAIN_MENU;
    BackgroundVolume = DEFAULT_BACKGROUND_VOLUME;
    SpeechVolume = DEFAULT_SPEECH_VOLUME;
    DecodeEmbeddedPictures();
    OpenBackgroundWindow();
    ShowSplash();
    FreewareNotice = JoinFreewareNotice();
    MakePublisherNotice();
    if (!ShowLegalNotice(FreewareNotice)) {
        EndProgram();
    }
    if (!MakeSoundsAndFonts()) {
        ShowMessageBoxOk("Fehler", "DirectX 7 oder keine Soundkarte im System verfügbar");
        EndProgram();
    }
    SetSoundLevel(SOUND_BACKGROUND_MUSIC, BackgroundVolume);
    ScreenDispatcher();
}

void PutExitPhotoOnClipboard() {
    PutTextOnClipboard(FreewareNotice);
    PutPictureOnClipboard(GetPictureHandle(PICTURE_EXIT_PHOTO));
}

void EndProgram() {
    ShutDownLibraries();
    std::exit(EXIT_SUCCESS);
}
