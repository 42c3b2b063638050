#include "tests/support/screens_ready.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/sound_output.h"
#include "questions/exam_paper.h"

#include <gtest/gtest.h>

void PrepareScreens() {
    MakeContentTables();
    MakeExamPaper();
    LoadContentTexts();
    DecodeEmbeddedPictures();
    MakeScreenFonts();
    ASSERT_TRUE(OpenSoundDevice());
    CreateEmbeddedSounds();
}
