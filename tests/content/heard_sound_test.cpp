// What the user hears: SDL's disk audio output writes the mixed sound to a file, which is
// compared with the built-in sounds. The output is 16-bit stereo at the rate the device runs.
#include "content/embedded_media.h"
#include "content/media_catalogue.h"
#include "platform/sound_output.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>
#include <vector>

namespace {

constexpr int OUTPUT_RATE = 48000;

std::vector<std::int16_t> Samples(const EmbeddedBlob& wave) {
    std::vector<std::int16_t> samples;
    for (std::size_t at = WAVE_HEADER_BYTES; at + 1 < wave.size; at += 2) {
        samples.push_back(static_cast<std::int16_t>(wave.data[at] | wave.data[at + 1] << 8));
    }
    return samples;
}

// Root mean square over [from, to) seconds of an interleaved sound.
double Rms(const std::vector<std::int16_t>& samples, int rate, int channels, double from, double to) {
    const auto first = static_cast<std::size_t>(from * rate) * static_cast<std::size_t>(channels);
    const auto last =
        std::min(samples.size(), static_cast<std::size_t>(to * rate) * static_cast<std::size_t>(channels));
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from) {
    int peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

void Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

TEST(HeardSound, MusicAtATenthAndFeedbackAtFullLevelAfterStartUp) {
    const char* file = std::getenv("SDL_DISKAUDIOFILE");
    ASSERT_NE(file, nullptr) << "the test runs with SDL's disk audio output";
    ASSERT_TRUE(OpenSoundDevice());
    CreateEmbeddedSounds();
    SetSoundLevel(SOUND_BACKGROUND_MUSIC, DEFAULT_BACKGROUND_VOLUME);
    StartSoundPlayback(SOUND_BACKGROUND_MUSIC, SoundPlayback::Looped);
    Wait(700);
    PlayFeedbackSound(0);
    PlayFeedbackSound(3);
    Wait(500);
    PlayFeedbackSound(FEEDBACK_RIGHT);
    Wait(1700);
    CloseSoundOutput();

    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> heard(bytes.size() / 2);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        heard[i] =
            static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) | bytes[2 * i + 1] << 8);
    }
    std::size_t onset = 0;
    while (onset < heard.size() && heard[onset] == 0) {
        ++onset;
    }
    ASSERT_LT(onset + 3 * OUTPUT_RATE, heard.size()) << "too little was played";
    const std::vector<std::int16_t> music = Samples(EMBEDDED_BACKGROUND_MUSIC);
    const std::vector<std::int16_t> fromOnset(heard.begin() + static_cast<long>(onset & ~std::size_t{1}),
                                              heard.end());

    // 20 dB below full level is a tenth of the amplitude. The output from the onset on is the
    // music itself, so its stretches compare with the same stretches of the music.
    const double early =
        Rms(fromOnset, OUTPUT_RATE, 2, 0.05, 0.45) / Rms(music, MUSIC_SAMPLE_RATE, 2, 0.05, 0.45);
    EXPECT_NEAR(early, 0.1, 0.015);

    // The clip starts where the output first rises far above the quiet music.
    const int musicPeak =
        Peak(std::vector<std::int16_t>(fromOnset.begin(), fromOnset.begin() + OUTPUT_RATE), 0);
    std::size_t clipStart = 0;
    while (clipStart < fromOnset.size() &&
           std::abs(static_cast<int>(fromOnset[clipStart])) <= 3 * musicPeak) {
        ++clipStart;
    }
    ASSERT_LT(clipStart, fromOnset.size()) << "the right-answer clip was not heard";
    const double clipSeconds = static_cast<double>(clipStart / 2) / OUTPUT_RATE;
    ASSERT_GT(clipSeconds, 0.7);

    // Kinds 0 and 3, played half a second before the clip, add nothing to the music.
    const double before = Rms(fromOnset, OUTPUT_RATE, 2, clipSeconds - 0.35, clipSeconds - 0.1) /
                          Rms(music, MUSIC_SAMPLE_RATE, 2, clipSeconds - 0.35, clipSeconds - 0.1);
    EXPECT_NEAR(before, 0.1, 0.015);

    // The right-answer clip plays at full level although the speech volume is 30.
    const std::vector<std::int16_t> clip = Samples(EMBEDDED_RIGHT_ANSWER_SOUND);
    EXPECT_GE(Peak(fromOnset, clipStart), Peak(clip, 0) * 85 / 100);
}

} // namespace
