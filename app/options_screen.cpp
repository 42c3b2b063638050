#include "app/options_screen.h"

#include "app/link_banners.h"
#include "content/media_catalogue.h"
#include "platform/sound_output.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

#include <array>

namespace {

constexpr const char* OPTIONS_TITLE = "Optionen und Links";
constexpr int OPTIONS_WINDOW_WIDTH = 480;

constexpr int CONTROL_BACKGROUND_LABEL = 3;
constexpr int CONTROL_BACKGROUND_SLIDER = 9;
constexpr int CONTROL_SPEECH_LABEL = 13;
constexpr int CONTROL_SPEECH_SLIDER = 19;
constexpr int CONTROL_VOLUME_TEST = 88;

constexpr int VOLUME_MINIMUM = 0;
constexpr int VOLUME_MAXIMUM = 100;

constexpr BannerSize BANNER_SIZE{400, 65};
constexpr std::array<LinkBanner, 5> BANNERS{{
    {40, PICTURE_FORUM_BANNER, 40, 150, LINK_SETTINGS.anglingForum},
    {41, PICTURE_WATER_TIPS_FORUM_BANNER, 40, 225, LINK_SETTINGS.waterTipsForum},
    {42, PICTURE_TRAVEL_BANNER, 40, 300, LINK_SETTINGS.fishingHoliday},
    {43, PICTURE_FERRY_BANNER, 40, 375, LINK_SETTINGS.ferryLine},
    {44, PICTURE_NATURE_GUIDING_BANNER, 40, 450, LINK_SETTINGS.natureGuiding},
}};

void CreateVolumeSlider(int slider, int y, std::int8_t volume) {
    CreateSlider(slider, 40, y, 250, 20, VOLUME_MINIMUM, VOLUME_MAXIMUM);
    SetSliderPosition(slider, volume);
}

void CreateOptionsControls() {
    CreateStyledTextLabel(CONTROL_BACKGROUND_LABEL, 40, 40, 250, 20,
                          "Hintergrundlautstärke nur Windows Version", LABEL_CENTRED);
    CreateVolumeSlider(CONTROL_BACKGROUND_SLIDER, 60, BackgroundVolume);
    CreateStyledTextLabel(CONTROL_SPEECH_LABEL, 40, 100, 250, 20, "Lautstärke der Sprachausgabe",
                          LABEL_CENTRED);
    CreateVolumeSlider(CONTROL_SPEECH_SLIDER, 120, SpeechVolume);
    CreatePushButton(CONTROL_LEAVE, 240, 540, 200, 40, LEAVE_TEXT);
    CreatePushButton(CONTROL_VOLUME_TEST, 300, 80, 140, 40, "Lautstärketest");
    for (const LinkBanner& banner : BANNERS) {
        CreateLinkBanner(banner, BANNER_SIZE);
    }
}

// Every slider step is an event of its own, so taking the positions before each wait makes every
// step heard at once.
void ApplySliderVolumes() {
    BackgroundVolume = static_cast<std::int8_t>(GetSliderPosition(CONTROL_BACKGROUND_SLIDER));
    SpeechVolume = static_cast<std::int8_t>(GetSliderPosition(CONTROL_SPEECH_SLIDER));
    SetSoundLevel(SOUND_BACKGROUND_MUSIC, BackgroundVolume);
    SetSoundLevel(SOUND_RIGHT_ANSWER, SpeechVolume);
    SetSoundLevel(SOUND_WRONG_ANSWER, SpeechVolume);
}

// The sliders need nothing here: their positions are taken before the next wait.
void ActOnControl(int control) {
    if (control == CONTROL_VOLUME_TEST) {
        PlayFeedbackSound(FEEDBACK_RIGHT);
    } else {
        OpenBannerLink(BANNERS, control);
    }
}

} // namespace

void ShowOptionsScreen() {
    if (OpenScreenWindow(OPTIONS_TITLE, OPTIONS_WINDOW_WIDTH)) {
        BeginPagePass();
        CreateOptionsControls();
        do {
            ApplySliderVolumes();
            AwaitScreenEvent();
            if (LastEvent == EVENT_CONTROL) {
                ActOnControl(ScreenCode);
            }
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    CloseTopLevelWindow(SCREEN_WINDOW);
    ScreenCode = SCREEN_MAIN_MENU;
}
