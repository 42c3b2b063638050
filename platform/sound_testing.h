#pragma once

// Tests only: what a test needs to observe and steer the sound output without calling the mixer.
bool IsSoundPlaying(int slot);
void StopAllSounds();
// From now on every start fails to attach its level to the sound, as the mixer may refuse it.
void FailSoundLevelAttachmentForTesting(bool fail);
