#pragma once

#include "game/characters/space/character_destination.h"

/// A destination made from a bare position. Like other anchor points, it lies 0.25 lower in the picture.
/// A `Ref<ICharacterDestination>` can point to it, but does not keep it alive.
class NavmeshPoint : public Tracked, public ICharacterDestination {
public:
    enum class SpaceParam { ScreenSpace, WorldSpace, NavmeshSpace };

    NavmeshPoint() = default;
    NavmeshPoint(Vector3 position, SpaceParam fromSpace) { SetPosition(position, fromSpace); }

    void SetPosition(Vector3 pos, SpaceParam fromSpace);

    std::shared_ptr<AnchorPoint> GetNearestCharacterPoint(Ref<CharacterBehaviour>) override { return point; }
    std::string name() const override { return "nav"; }

private:
    std::shared_ptr<AnchorPoint> point;
};
