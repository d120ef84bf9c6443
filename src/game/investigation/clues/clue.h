#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Sprite;
}

/// One thing that the investigation finds: its name, a text key, and its picture. Clue boards link them.
class Clue : public Asset {
public:
    static void Describe(Type<Clue>& type);

    std::string clueName;
    Ref<Sprite> clueSprite;
};
