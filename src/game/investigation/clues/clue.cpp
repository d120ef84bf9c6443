/*
 * Describes the clue's name and picture and registers its asset type.
 */
#include "game/investigation/clues/clue.h"

#include "engine/data/describe.h"
#include "engine/render/sprite.h"

void Clue::Describe(Type<Clue>& type) {
    type.Field("clueName", &Clue::clueName);
    type.Field("clueSprite", &Clue::clueSprite);
}
REGISTER_TYPE(Clue);
