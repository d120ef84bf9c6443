#pragma once

#include "framework/core/components/singleton.h"

class Level;

/// The map on which the player chooses a level.
class WorldMap_UI : public Singleton<WorldMap_UI> {
public:
    /// The level that this profile played last; empty if there is none.
    static Ref<Level> lastSelectedlevel();
    static void SetLastSelectedlevel(const Ref<Level>& level);
};
