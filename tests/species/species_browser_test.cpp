#include "screen/screen_codes.h"
#include "screen/screen_state.h"
#include "species/species_browser.h"
#include "tests/support/screen_fixture.h"

namespace {

class SpeciesBrowserTest : public ScreenTest {
protected:
    static const SpeciesRow& Row(int species) { return SpeciesTable[static_cast<std::size_t>(species)]; }
    // The page shows species s whole: its picture freshly decoded and its three lines.
    static void ExpectSpecies(int species) {
        EXPECT_EQ(CurrentItem, species);
        EXPECT_EQ(RequestedSpecies, species);
        EXPECT_TRUE(ShowsPicture(11, PICTURE_CURRENT_SPECIES));
        EXPECT_EQ(ControlText(12).toStdString(), Row(species)[FIELD_SPECIES_NAME]);
        EXPECT_EQ(ControlText(13).toStdString(), "Länge: " + Row(species)[FIELD_SIZE_TEXT]);
        EXPECT_EQ(ControlText(14).toStdString(),
                  "Schutzbestimmungen: " + Row(species)[FIELD_PROTECTION_TEXT]);
    }
};

TEST_F(SpeciesBrowserTest, StartsAtTheFirstSpeciesWithItsLayout) {
    ScriptedUser user;
    user.Then([] {
            EXPECT_EQ(FindWindowWidget(1)->windowTitle().toStdString(), "Artenkenntnis");
            ExpectSpecies(1);
            EXPECT_EQ(ControlText(12).toStdString(), "Aal  ");
            EXPECT_EQ(ControlText(14).toStdString(),
                      "Schutzbestimmungen: Keine Schonzeit   Mindestmaß: 35 cm");
            const QRect picture = ControlGeometry(11);
            EXPECT_EQ(picture.topLeft(), QPoint(30, 30));
            EXPECT_EQ(picture.size(), GetPictureHandle(PICTURE_CURRENT_SPECIES)->image.size())
                << "the picture control takes its picture's size";
            EXPECT_EQ(ControlGeometry(12), QRect(30, 335, 500, 20));
            EXPECT_EQ(ControlGeometry(13), QRect(30, 365, 500, 20));
            EXPECT_EQ(ControlGeometry(14), QRect(30, 395, 500, 20));
            for (int line = 12; line <= 14; ++line) {
                EXPECT_TRUE(IsFont8(line)) << "line " << line;
            }
            EXPECT_EQ(ControlText(15).toStdString(), "<== Vorheriges Bild");
            EXPECT_EQ(ControlGeometry(15), QRect(40, 520, 200, 40));
            EXPECT_EQ(ControlText(16).toStdString(), "Nächstes Bild ==>");
            EXPECT_EQ(ControlGeometry(16), QRect(340, 520, 200, 40));
            EXPECT_EQ(ControlText(99).toStdString(), "Zurück zum Hauptmenu");
        })
        .Click(99);
    ShowSpeciesBrowser();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(FindWindowWidget(1), nullptr);
}

TEST_F(SpeciesBrowserTest, WrapsAroundBothWaysAndComesBackAfterAFullRound) {
    ScriptedUser user;
    int controls = 0;
    user.Click(15).Then([] { ExpectSpecies(44); }).Click(16).Then([] { ExpectSpecies(1); });
    user.Click(16).Then([&] {
        ExpectSpecies(2);
        controls = CountControls();
    });
    for (int press = 0; press < 44; ++press) {
        user.Click(16);
    }
    user.Then([&] {
            ExpectSpecies(2);
            EXPECT_EQ(CountControls(), controls) << "every pass replaces the controls of the one before";
        })
        .CloseWindow(1);
    ShowSpeciesBrowser();
    EXPECT_EQ(ScreenCode, SCREEN_MAIN_MENU);
    EXPECT_EQ(FindWindowWidget(1), nullptr);
}

TEST_F(SpeciesBrowserTest, ClickOnThePictureDrawsTheSamePageAgain) {
    ScriptedUser user;
    int drawn = 0;
    user.Click(16)
        .Then([&] { drawn = CountCreations(11); })
        .ClickWindow(1, QPoint(700, 300))
        .Then([&] { EXPECT_EQ(CountCreations(11), drawn) << "a click beside the controls changes nothing"; })
        .Click(11)
        .Then([&] {
            EXPECT_GT(CountCreations(11), drawn) << "the page was drawn again";
            ExpectSpecies(2);
        })
        .Click(99);
    ShowSpeciesBrowser();
}

} // namespace
