// What is played at a level: SDL's disk audio output writes the mixed sound to a file. The output
// is 16-bit stereo.
#include "platform/sound_output.h"
#include "platform/sound_testing.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>
#include <vector>

namespace {

constexpr int SLOT = 3;
constexpr int RATE = 48000;
constexpr int CHANNELS = 2;
constexpr int TONE_AMPLITUDE = 16000;
constexpr int TONE_HALF_PERIOD_FRAMES = 40;
constexpr int MIXER_VOLUME_STEPS = 128;
// What is measured: the last stretch of sound before the output closed.
constexpr int MEASURED_FRAMES = RATE / 10;
constexpr int PLAYING_MS = 500;

void PutLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// One second of a square wave at full amplitude, as a WAVE image.
std::vector<unsigned char> ToneWave() {
    constexpr int bytesPerFrame = CHANNELS * 2;
    std::vector<unsigned char> wave = {'R', 'I', 'F', 'F'};
    PutLittleEndian(wave, 36 + RATE * bytesPerFrame, 4);
    for (char c : std::string("WAVEfmt ")) {
        wave.push_back(static_cast<unsigned char>(c));
    }
    PutLittleEndian(wave, 16, 4);
    PutLittleEndian(wave, 1, 2);
    PutLittleEndian(wave, CHANNELS, 2);
    PutLittleEndian(wave, RATE, 4);
    PutLittleEndian(wave, RATE * bytesPerFrame, 4);
    PutLittleEndian(wave, bytesPerFrame, 2);
    PutLittleEndian(wave, 16, 2);
    for (char c : std::string("data")) {
        wave.push_back(static_cast<unsigned char>(c));
    }
    PutLittleEndian(wave, RATE * bytesPerFrame, 4);
    for (int frame = 0; frame < RATE; ++frame) {
        const int sample = (frame / TONE_HALF_PERIOD_FRAMES) % 2 == 0 ? TONE_AMPLITUDE : -TONE_AMPLITUDE;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            PutLittleEndian(wave, static_cast<std::uint32_t>(static_cast<std::int16_t>(sample)), 2);
        }
    }
    return wave;
}

std::vector<std::int16_t> Heard(const char* file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) | bytes[2 * i + 1] << 8);
    }
    return samples;
}

// The loudest sample in the last stretch of sound.
int FinalPeak(const std::vector<std::int16_t>& samples) {
    std::size_t end = samples.size();
    while (end > 0 && samples[end - 1] == 0) {
        --end;
    }
    const std::size_t stretch = static_cast<std::size_t>(MEASURED_FRAMES) * CHANNELS;
    int peak = 0;
    for (std::size_t i = end > stretch ? end - stretch : 0; i < end; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

void Wait(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

TEST(SoundLevel, NeverLouderThanAskedEvenWhereTheLevelCannotBeAttached) {
    const char* file = std::getenv("SDL_DISKAUDIOFILE");
    ASSERT_NE(file, nullptr) << "the test runs with SDL's disk audio output";
    struct Case {
        bool attachmentFails;
        int level;
        bool changedWhilePlaying;
    };
    const Case cases[] = {
        {false, 10, false}, {true, 10, false}, {true, 50, false}, {true, 10, true}, {true, 0, false},
    };
    const std::vector<unsigned char> tone = ToneWave();
    for (const Case& c : cases) {
        FailSoundLevelAttachmentForTesting(c.attachmentFails);
        ASSERT_TRUE(OpenSoundDevice());
        ASSERT_TRUE(CreateSoundFromWave(SLOT, tone.data(), tone.size()));
        SetSoundLevel(SLOT, c.changedWhilePlaying ? 100 : c.level);
        StartSoundPlayback(SLOT, SoundPlayback::Looped);
        EXPECT_TRUE(IsSoundPlaying(SLOT));
        if (c.changedWhilePlaying) {
            Wait(PLAYING_MS);
            SetSoundLevel(SLOT, c.level);
        }
        Wait(PLAYING_MS);
        StopAllSounds();
        EXPECT_FALSE(IsSoundPlaying(SLOT));
        CloseSoundOutput();

        const int peak = FinalPeak(Heard(file));
        const std::string what = "level " + std::to_string(c.level) +
                                 (c.attachmentFails ? ", not attached" : ", attached") +
                                 (c.changedWhilePlaying ? ", changed while playing" : "");
        EXPECT_LE(peak, TONE_AMPLITUDE * c.level / 100) << what;
        EXPECT_GE(peak, TONE_AMPLITUDE * c.level / 100 - TONE_AMPLITUDE / MIXER_VOLUME_STEPS - 1) << what;
    }
    FailSoundLevelAttachmentForTesting(false);
}

} // namespace
