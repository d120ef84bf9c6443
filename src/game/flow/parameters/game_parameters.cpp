#include "game/flow/parameters/game_parameters.h"

#include "engine/data/describe.h"

void GameParameters::Describe(Type<GameParameters>& type) {
    type.Annotate(AssetSingletonFolderAttribute{"Parameters"});
    type.Field("layersToProject", &GameParameters::layersToProject);
}
REGISTER_TYPE(GameParameters);
