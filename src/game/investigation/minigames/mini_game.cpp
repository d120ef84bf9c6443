#include "game/investigation/minigames/mini_game.h"

#include "engine/data/describe.h"
#include "game/flow/parameters/game_parameters.h"

REGISTER_TYPE(MiniGame);

int MiniGame::GetMaxMoodGain() const {
    return GameParameters::Instance()->maxMoodGainForMiniGame;
}
