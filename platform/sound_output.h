#pragma once

#include <cstddef>

// Numbered sounds made from WAVE images in memory, each with a level of its own.
enum class SoundPlayback { Once, Looped };

// Opens the sound output; false when there is none.
bool OpenSoundDevice();
bool CreateSoundFromWave(int slot, const unsigned char* wave, std::size_t size);
// Level 0 to 100 (clamped), a linear amplitude percentage; 0 is silence.
void SetSoundLevel(int slot, int level);
// Stops the sound, rewinds it and plays it; several sounds may sound at once.
void StartSoundPlayback(int slot, SoundPlayback playback);
// Releases every sound, which silences it, then the sound output.
void CloseSoundOutput();

// The level in hundredths of a decibel relative to full level: 20·log10(level / 100), taken down
// to the next lower hundredth; SILENT_LEVEL_HUNDREDTHS_DB for level 0.
constexpr int SILENT_LEVEL_HUNDREDTHS_DB = -10000;
int SoundLevelHundredthsDb(int level);
