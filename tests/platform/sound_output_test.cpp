/*
 * Checks how sound levels map to attenuation and that a sound slot turns down data that is not a
 * wave, and then still takes level and start calls for that empty slot.
 */
#include "platform/sound_output.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(SoundLevels, FollowTheDecibelRuleTakenDownToTheHundredth) {
    struct Case {
        int level;
        int hundredthsDb;
    };
    // Expected values are 20·log10(level/100) dB in hundredths, rounded down: 50 gives −6.02 dB,
    // so −603, and 30 gives −10.457 dB, so −1046. Levels above 100 count as 100, and 0 or less is
    // silent.
    const Case cases[] = {
        {100, 0},
        {50, -603},
        {10, -2000},
        {1, -4000},
        {0, SILENT_LEVEL_HUNDREDTHS_DB},
        {-5, SILENT_LEVEL_HUNDREDTHS_DB},
        {150, 0},
        {30, -1046},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundLevelHundredthsDb(c.level), c.hundredthsDb) << "level " << c.level;
    }
}

TEST(SoundOutput, RefusesDataThatIsNoWave) {
    ASSERT_TRUE(OpenSoundDevice());
    const std::vector<unsigned char> garbage(200, 0x17);
    EXPECT_FALSE(CreateSoundFromWave(4, garbage.data(), garbage.size()));
    // A slot without a sound ignores its level and its start.
    SetSoundLevel(4, 50);
    StartSoundPlayback(4, SoundPlayback::Once);
    CloseSoundOutput();
}

} // namespace
