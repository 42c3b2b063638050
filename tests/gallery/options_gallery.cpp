// The options screen and the retailer page, with their banners.
#include "app/options_screen.h"
#include "app/retailer_page.h"
#include "content/media_catalogue.h"
#include "tests/gallery/gallery.h"
#include "tests/support/scripted_user.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenGallery, OptionsScreenAndRetailerPage) {
    BackgroundVolume = DEFAULT_BACKGROUND_VOLUME;
    SpeechVolume = DEFAULT_SPEECH_VOLUME;
    {
        ScriptedUser user;
        user.Then([] { Save("options-screen"); }).Click(99);
        ShowOptionsScreen();
    }
    ScriptedUser user;
    user.Then([] { Save("retailer-page"); }).Click(99);
    ShowRetailerPage();
}

} // namespace
