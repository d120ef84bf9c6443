#pragma once

#include "framework/core/components/asset_singleton.h"

/// The tunables that the whole game shares.
class GameParameters : public AssetSingleton<GameParameters> {
public:
    static void Describe(Type<GameParameters>& type);

    LayerMask layersToProject;  ///< What `PlaneProj::SetAllPositions` places.
};
