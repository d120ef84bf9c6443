#pragma once

#include "framework/core/components/qxf_component.h"

class Level;

/// Once a level's load is over and its cover has lifted, readies on the drawing device, a little in each of
/// the frames that follow, what a minigame's window will ask of it when it first opens over the floor, so
/// that the opening does not wait for it. A load that begins meanwhile holds it until its own cover lifts.
class MiniGameWarmUp : public QXFComponent {
public:
    static void Describe(Type<MiniGameWarmUp>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoadingScreenClosed();
    void Hold();
    void OnLevelLoadStarting(Ref<Level> level);
    Routine WarmUp();

    RoutineHandle warming;
};
