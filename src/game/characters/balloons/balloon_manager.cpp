#include "game/characters/balloons/balloon_manager.h"

#include "engine/data/describe.h"
