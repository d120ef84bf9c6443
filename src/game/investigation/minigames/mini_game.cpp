#include "game/investigation/minigames/mini_game.h"

#include "engine/data/describe.h"

REGISTER_TYPE(MiniGame);
