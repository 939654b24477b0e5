// The three music loops: the menu track and two calm level tracks.
#pragma once

#include <vector>

#include "audio/AudioClipType.h"

// The mono samples of one music loop at `rate`; empty for an effect. The loop is seamless:
// notes still sounding at the loop point are carried over onto its start.
std::vector<float> SynthesizeMusic(AudioClipType type, int rate);
