// The game's short sound effects, synthesised from tones and noise.
#pragma once

#include <vector>

#include "audio/AudioClipType.h"

// The mono samples of one effect at `rate`; empty for a music track.
std::vector<float> SynthesizeEffect(AudioClipType type, int rate);
