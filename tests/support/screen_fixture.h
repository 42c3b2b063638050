#pragma once

#include "app/startup_steps.h"
#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/pictures.h"
#include "platform/qt_handles.h"
#include "platform/sound_output.h"
#include "platform/sound_testing.h"
#include "platform/toolkit_testing.h"
#include "tests/support/control_inspection.h"
#include "tests/support/scripted_user.h"

#include <gtest/gtest.h>

// The screens on their real tables, pictures, fonts and sounds, as start-up leaves them.
class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(PrepareScreens()); }
    static void TearDownTestSuite() { CloseSoundOutput(); }

    static bool ShowsPicture(int control, int slot) {
        return ControlPicture(control).convertToFormat(QImage::Format_RGB32) ==
               GetPictureHandle(slot)->image.convertToFormat(QImage::Format_RGB32);
    }
    static bool IsFont12Bold(int control) {
        return ControlFont(control).pixelSize() == 16 && ControlFont(control).bold();
    }
    static bool IsFont8(int control) {
        return ControlFont(control).pixelSize() == 11 && !ControlFont(control).bold();
    }
    // Which feedback clip is playing; the previous ones are stopped first by SilenceClips.
    static bool Playing(int sound) { return IsSoundPlaying(sound); }
    static void SilenceClips() { StopAllSounds(); }
};
