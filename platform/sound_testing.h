#pragma once

#include <cstdint>
#include <vector>

// Tests only: what a test needs to observe and steer the sound output without calling the mixer.
bool IsSoundPlaying(int slot);
// The samples of a sound as the output plays them: 16-bit, in the output's channels and rate.
std::vector<std::int16_t> SoundSamplesAsPlayed(int slot);
void StopAllSounds();
// From now on every start fails to attach its level to the sound, as the mixer may refuse it.
void FailSoundLevelAttachmentForTesting(bool fail);
