#pragma once

#include "framework/core/prelude.h"

class Level;

/// Whether meeting the level's goal wins a diamond, so that its result, its card and its day on the map keep
/// a place for one. A challenge's stars are its diamonds, and the first day's goal pays nothing.
bool GoalWinsADiamond(const Ref<Level>& level);
