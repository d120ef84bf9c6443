#pragma once

#include "game/characters/space/anchor_point.h"

class CharacterBehaviour;

/// Anything that a figure can walk to.
class ICharacterDestination {
public:
    virtual ~ICharacterDestination() = default;

    /// Null if there is no point for that character.
    virtual std::shared_ptr<AnchorPoint> GetNearestCharacterPoint(Ref<CharacterBehaviour> character) = 0;
    virtual std::string name() const = 0;
};
