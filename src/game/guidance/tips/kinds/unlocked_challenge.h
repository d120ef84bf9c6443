#pragma once

#include "game/guidance/tips/tip_definition.h"

class Level;
class Location;

/// On the world map, points at a challenge that has been unlocked, once an earlier tip has been seen.
class UnlockedChallenge : public TipDefinition {
public:
    static void Describe(Type<UnlockedChallenge>& type);

protected:
    void InternalInit(EventHolder& events) override;

private:
    void OnLocationLoaded(Ref<Location> location);

    Ref<TipDefinition> waitForTip;
    Ref<Location> worldMap;
    Ref<Level> unlockedLevel;
};
