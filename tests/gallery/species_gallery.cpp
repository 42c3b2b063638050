// The species screens: the browser at its widest protection line, the trainer with its list
// dropped at the longest name, an examination page and both result verdicts.
#include "content/content_tables.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/qt_handles.h"
#include "screen/screen_state.h"
#include "species/species_browser.h"
#include "species/species_exam.h"
#include "species/species_trainer.h"
#include "tests/gallery/gallery.h"
#include "tests/support/scripted_user.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

constexpr int LIST = 42;

// The species whose field takes the most room in Font8.
int WidestSpecies(int field) {
    const QFontMetrics metrics(QtFontOf(GetFontHandle(FONT_8)));
    int widest = 1;
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        const auto width = [&](int s) {
            return metrics.horizontalAdvance(
                QString::fromStdString(SpeciesTable[static_cast<std::size_t>(s)][field]));
        };
        if (width(species) > width(widest)) {
            widest = species;
        }
    }
    return widest;
}

TEST(ScreenGallery, SpeciesBrowserAtItsWidestProtectionLine) {
    const int species = WidestSpecies(FIELD_PROTECTION_TEXT);
    ScriptedUser user;
    for (int step = 1; step < species; ++step) {
        user.Click(16);
    }
    user.Then([species] { Save(QStringLiteral("species-browser-%1").arg(species)); }).Click(99);
    ShowSpeciesBrowser();
}

TEST(ScreenGallery, SpeciesTrainerWithItsListDroppedAtTheLongestName) {
    const int longest = WidestSpecies(FIELD_SPECIES_NAME);
    ScriptedUser user;
    user.PickListEntry(LIST, longest)
        .OpenList(LIST)
        .Then([] { Save(QStringLiteral("species-trainer-list")); })
        .CloseListUnchanged()
        .Click(99);
    ShowSpeciesTrainer();
}

TEST(ScreenGallery, SpeciesExamPageAndBothVerdicts) {
    ScriptedUser passing;
    passing.Then([&] {
        Save(QStringLiteral("species-exam-page"));
        for (int page = 1; page <= SPECIES_EXAM_SIZE; ++page) {
            passing.PickListEntry(LIST, SpeciesExamSet[static_cast<std::size_t>(page)]).Click(31);
        }
        passing.Then([] { Save(QStringLiteral("species-exam-passed")); }).Click(99);
    });
    RunSpeciesExam();
    ScriptedUser failing;
    for (int page = 1; page <= SPECIES_EXAM_SIZE; ++page) {
        failing.Click(31);
    }
    failing.Then([] { Save(QStringLiteral("species-exam-failed")); }).Click(99);
    RunSpeciesExam();
}

} // namespace
