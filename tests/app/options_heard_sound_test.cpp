// What the user hears on the options screen: SDL's disk audio output writes the mixed sound to a
// file, which is compared with the built-in sounds as the sound output holds them (converted
// to the output's 16-bit stereo at its rate). Positions in the output are taken from the file's size.
#include "app/options_screen.h"
#include "platform/sound_testing.h"
#include "tests/support/screen_fixture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <thread>
#include <vector>

namespace {

constexpr int OUTPUT_RATE = 48000;
constexpr std::size_t FRAME_BYTES = 4; // 16-bit stereo
// A level change reaches the file within a mixer buffer and a file buffer; stretches of the
// output are measured only after this much.
constexpr double SETTLING_SECONDS = 0.1;
constexpr double STRETCH_SECONDS = 0.25;
constexpr double CLIP_ROOM_SECONDS = 1.8; // either clip with room to spare
// The music starts within this much of its start call, and this much of it tells where.
constexpr double MUSIC_START_SEARCH_SECONDS = 0.5;
constexpr double MUSIC_START_MATCH_SECONDS = 0.05;

using Samples = std::vector<std::int16_t>;

std::size_t SecondsToFrames(double seconds) {
    return static_cast<std::size_t>(seconds * OUTPUT_RATE);
}

const char* HeardFile() {
    return std::getenv("SDL_DISKAUDIOFILE");
}

// The output frame reached so far.
std::size_t HeardFrames() {
    return static_cast<std::size_t>(std::filesystem::file_size(HeardFile())) / FRAME_BYTES;
}

void WaitUntilHeard(std::size_t frame) {
    while (HeardFrames() < frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Samples HeardBetween(std::size_t fromFrame, std::size_t toFrame) {
    WaitUntilHeard(toFrame);
    std::ifstream in(HeardFile(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(fromFrame * FRAME_BYTES));
    Samples samples((toFrame - fromFrame) * 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

double Energy(const Samples& samples) {
    double sum = 0.0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return sum;
}

// The level at which the output heard holds the whole sound and nothing else.
double LevelOfWholeSound(const Samples& heard, const Samples& sound) {
    return std::sqrt(Energy(heard) / Energy(sound));
}

struct LoopMatch {
    double level;       // by least squares
    double correlation; // 1 where the output is the sound at that level
};

// How the output heard follows the looped sound played from frame `offset` on.
LoopMatch MatchLoopAt(std::span<const std::int16_t> heard, const Samples& loop, std::size_t offset) {
    double along = 0.0;
    double reference = 0.0;
    double output = 0.0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const double sample = loop[(offset * 2 + i) % loop.size()];
        along += heard[i] * sample;
        reference += sample * sample;
        output += static_cast<double>(heard[i]) * heard[i];
    }
    return {along / reference, output > 0.0 ? along / std::sqrt(reference * output) : 0.0};
}

class HeardOptionsTest : public ScreenTest {
protected:
    static void SetUpTestSuite() {
        ScreenTest::SetUpTestSuite();
        ASSERT_NE(HeardFile(), nullptr) << "the test runs with SDL's disk audio output";
    }
    // The sounds and volumes as start-up leaves them: every sound at full level.
    void SetUp() override {
        CreateEmbeddedSounds();
        BackgroundVolume = DEFAULT_BACKGROUND_VOLUME;
        SpeechVolume = DEFAULT_SPEECH_VOLUME;
    }
    void TearDown() override { SilenceClips(); }

    // Plays a feedback clip alone and returns the level at which it was heard.
    static double HeardFeedbackLevel(std::int8_t kind, const Samples& clip) {
        const std::size_t from = HeardFrames();
        PlayFeedbackSound(kind);
        return LevelOfWholeSound(HeardBetween(from, from + SecondsToFrames(CLIP_ROOM_SECONDS)), clip);
    }
};

TEST_F(HeardOptionsTest, SpeechClipsPlayAtFullLevelUntilTheFirstVisitThenAtTheSpeechVolume) {
    const Samples right = SoundSamplesAsPlayed(SOUND_RIGHT_ANSWER);
    const Samples wrong = SoundSamplesAsPlayed(SOUND_WRONG_ANSWER);
    EXPECT_NEAR(HeardFeedbackLevel(FEEDBACK_RIGHT, right), 1.0, 0.02);
    EXPECT_NEAR(HeardFeedbackLevel(FEEDBACK_WRONG, wrong), 1.0, 0.02);
    ScriptedUser user;
    user.Click(99);
    ShowOptionsScreen();
    EXPECT_NEAR(HeardFeedbackLevel(FEEDBACK_RIGHT, right), 0.3, 0.01);
    EXPECT_NEAR(HeardFeedbackLevel(FEEDBACK_WRONG, wrong), 0.3, 0.01);
}

TEST_F(HeardOptionsTest, VolumeTestPlaysTheRightAnswerClipAtTheSpeechVolume) {
    const Samples right = SoundSamplesAsPlayed(SOUND_RIGHT_ANSWER);
    std::size_t from = 0;
    double heard = 0.0;
    ScriptedUser user;
    user.PressKey(Qt::Key_Tab)
        .PressKey(Qt::Key_Tab)
        .PressKey(Qt::Key_PageUp)
        .Then([&from] { from = HeardFrames(); })
        .Click(88)
        .Then([&] {
            heard = LevelOfWholeSound(HeardBetween(from, from + SecondsToFrames(CLIP_ROOM_SECONDS)), right);
        })
        .Click(99);
    ShowOptionsScreen();
    EXPECT_EQ(SpeechVolume, 40);
    EXPECT_NEAR(heard, 0.4, 0.01);
}

TEST_F(HeardOptionsTest, MusicFollowsTheBackgroundSliderAtOnceAndPlaysOnWithoutRestarting) {
    const Samples music = SoundSamplesAsPlayed(SOUND_BACKGROUND_MUSIC);
    ASSERT_FALSE(music.empty());
    const std::size_t started = HeardFrames();
    SetSoundLevel(SOUND_BACKGROUND_MUSIC, BackgroundVolume);
    StartSoundPlayback(SOUND_BACKGROUND_MUSIC, SoundPlayback::Looped);

    // Where each stretch was measured, and the slider's position then.
    struct Stretch {
        std::size_t from;
        int volume;
    };
    std::vector<Stretch> stretches;
    const auto measure = [&stretches] {
        stretches.push_back({HeardFrames() + SecondsToFrames(SETTLING_SECONDS), BackgroundVolume});
        WaitUntilHeard(stretches.back().from + SecondsToFrames(STRETCH_SECONDS));
    };
    ScriptedUser user;
    user.Then(measure)
        .PressKey(Qt::Key_Tab)
        .PressKey(Qt::Key_Home)
        .Then(measure)
        .PressKey(Qt::Key_PageUp)
        .Then(measure)
        .PressKey(Qt::Key_Right)
        .Then(measure)
        .Click(99);
    ShowOptionsScreen();
    ASSERT_EQ(stretches.size(), 4U);
    EXPECT_EQ(stretches[1].volume, 0);
    EXPECT_EQ(stretches[2].volume, 10);
    EXPECT_EQ(stretches[3].volume, 11);

    // The music's first frame in the output: where the output follows its beginning most closely.
    const std::size_t searchEnd = started + SecondsToFrames(MUSIC_START_SEARCH_SECONDS);
    const std::size_t searchFrames = SecondsToFrames(MUSIC_START_MATCH_SECONDS);
    const Samples early = HeardBetween(started, searchEnd + searchFrames);
    std::size_t first = started;
    double closest = 0.0;
    for (std::size_t at = started; at < searchEnd; ++at) {
        const std::span<const std::int16_t> from(early.begin() + static_cast<long>((at - started) * 2),
                                                 searchFrames * 2);
        const double correlation = MatchLoopAt(from, music, 0).correlation;
        if (correlation > closest) {
            closest = correlation;
            first = at;
        }
    }
    ASSERT_GT(closest, 0.999) << "the music's beginning was not found";

    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE(stretch.volume);
        const Samples heard = HeardBetween(stretch.from, stretch.from + SecondsToFrames(STRETCH_SECONDS));
        const std::size_t played = (stretch.from - first) % (music.size() / 2);
        if (stretch.volume == 0) {
            EXPECT_EQ(Energy(heard), 0.0) << "silent at 0";
        } else {
            const LoopMatch match = MatchLoopAt(heard, music, played);
            EXPECT_GT(match.correlation, 0.999) << "the music goes on where it had played to";
            EXPECT_NEAR(match.level, stretch.volume / 100.0, 0.001) << "at the slider's level";
        }
    }
}

} // namespace
