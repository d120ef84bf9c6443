#pragma once

#include "framework/core/prelude.h"

/// Beside a room's `NavigationSurface`: rebuilds the floor from the outlines of its scene whenever the layout
/// of the location changes.
class NavmeshGround : public Component {
public:
    void InGameRegenerateProjectionsAndBuildNavmesh();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
