#pragma once

#include "reverb.h"
#include "score.h"

/// Plays the score, and brings it to its level, or as near to that as it can come without clipping.
Stereo MixDown(const Score& score);
