#include "platform/sound_output.h"

#include "platform/sound_testing.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr int OUTPUT_RATE = 48000;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_CHUNK_FRAMES = 1024;
// One mixer channel per sound slot, so that each sound plays and restarts on its own.
constexpr int MIXER_CHANNELS = 16;
constexpr int MAX_LEVEL = 100;

struct ChunkRelease {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct Sound {
    std::unique_ptr<Mix_Chunk, ChunkRelease> chunk;
    // Read by the mixer thread while the sound plays.
    std::atomic<float> gain{1.0F};
    // The mixer refused the gain: its own channel volume carries the level instead.
    bool levelByChannelVolume = false;
};

bool deviceOpen = false;
bool levelAttachmentFails = false;

std::map<int, std::unique_ptr<Sound>>& Sounds() {
    static std::map<int, std::unique_ptr<Sound>> sounds;
    return sounds;
}

Sound* SoundIn(int slot) {
    const auto found = Sounds().find(slot);
    return found == Sounds().end() ? nullptr : found->second.get();
}

// The mixer works in signed 16-bit samples (the device is opened so); the gain is applied here
// rather than with the mixer's 128 volume steps, which are too coarse for the decibel rule.
void ApplyGain(int, void* stream, int length, void* data) {
    const float gain = static_cast<Sound*>(data)->gain.load(std::memory_order_relaxed);
    auto* samples = static_cast<Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        samples[i] = static_cast<Sint16>(std::lround(static_cast<float>(samples[i]) * gain));
    }
}

bool AttachGain(int slot, Sound& sound) {
    return !levelAttachmentFails && Mix_RegisterEffect(slot, ApplyGain, nullptr, &sound) != 0;
}

// The channel volume's step at or below the gain, so that the sound never plays louder than asked.
void ApplyChannelVolume(int slot, const Sound& sound) {
    const float gain = sound.gain.load(std::memory_order_relaxed);
    Mix_Volume(slot, sound.levelByChannelVolume ? static_cast<int>(std::floor(gain * MIX_MAX_VOLUME))
                                                : MIX_MAX_VOLUME);
}

} // namespace

int SoundLevelHundredthsDb(int level) {
    level = std::clamp(level, 0, MAX_LEVEL);
    if (level == 0) {
        return SILENT_LEVEL_HUNDREDTHS_DB;
    }
    // The small allowance keeps exact values (10 -> -2000) from falling a step below through
    // rounding of the logarithm.
    return static_cast<int>(std::floor(2000.0 * std::log10(level / 100.0) + 1e-9));
}

bool OpenSoundDevice() {
    if (deviceOpen) {
        return true;
    }
    // The program is ended by its window system and by the usual signals, not through SDL's events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, OUTPUT_CHUNK_FRAMES, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    deviceOpen = true;
    return true;
}

bool CreateSoundFromWave(int slot, const unsigned char* wave, std::size_t size) {
    if (!deviceOpen || slot < 0 || slot >= MIXER_CHANNELS || wave == nullptr) {
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave, static_cast<int>(size)), 1);
    if (chunk == nullptr) {
        return false;
    }
    Mix_HaltChannel(slot);
    auto sound = std::make_unique<Sound>();
    sound->chunk.reset(chunk);
    Sounds()[slot] = std::move(sound);
    return true;
}

void SetSoundLevel(int slot, int level) {
    if (Sound* sound = SoundIn(slot)) {
        sound->gain.store(static_cast<float>(std::pow(10.0, SoundLevelHundredthsDb(level) / 2000.0)));
        ApplyChannelVolume(slot, *sound);
    }
}

void StartSoundPlayback(int slot, SoundPlayback playback) {
    Sound* sound = SoundIn(slot);
    if (sound == nullptr) {
        return;
    }
    // The gain is attached before playing starts, so that no buffer is mixed without it; the
    // mixer drops a channel's effects whenever the channel stops.
    Mix_HaltChannel(slot);
    Mix_UnregisterAllEffects(slot);
    sound->levelByChannelVolume = !AttachGain(slot, *sound);
    ApplyChannelVolume(slot, *sound);
    Mix_PlayChannel(slot, sound->chunk.get(), playback == SoundPlayback::Looped ? -1 : 0);
}

void CloseSoundOutput() {
    if (!deviceOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    Sounds().clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool IsSoundPlaying(int slot) {
    return deviceOpen && Mix_Playing(slot) != 0;
}

std::vector<std::int16_t> SoundSamplesAsPlayed(int slot) {
    const Sound* sound = SoundIn(slot);
    if (sound == nullptr) {
        return {};
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(sound->chunk->abuf);
    return std::vector<std::int16_t>(first, first + sound->chunk->alen / sizeof(std::int16_t));
}

void StopAllSounds() {
    if (deviceOpen) {
        Mix_HaltChannel(-1);
    }
}

void FailSoundLevelAttachmentForTesting(bool fail) {
    levelAttachmentFails = fail;
}
