#include "app/startup_steps.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/sound_output.h"
#include "questions/exam_paper.h"

void LoadBuiltInContent() {
    MakeContentTables();
    MakeExamPaper();
    LoadContentTexts();
}

bool MakeSoundsAndFonts() {
    if (!OpenSoundDevice()) {
        return false;
    }
    CreateEmbeddedSounds();
    MakeScreenFonts();
    return true;
}

bool PrepareScreens() {
    LoadBuiltInContent();
    DecodeEmbeddedPictures();
    return MakeSoundsAndFonts();
}
