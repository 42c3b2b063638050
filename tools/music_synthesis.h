#pragma once

#include "tools/wave_image.h"

// A calm piece for guitar-like plucks, a soft pad and bass, rendered round a circle: every
// note's tail that runs past the end continues at the beginning, so the piece loops without a
// seam.
PcmSound SynthesizeBackgroundMusic(int sampleRate, int frames);
