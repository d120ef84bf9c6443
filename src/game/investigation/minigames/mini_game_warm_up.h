#pragma once

#include "framework/core/components/qxf_component.h"

class Level;
class MiniGame;
class MiniGameWindow;
namespace engine {
class Canvas;
}

/// Once a level's load is over and its cover has lifted, readies on the drawing device, a little in each of
/// the frames that follow, what a minigame's window will ask of it when it first opens over the floor, so
/// that the opening does not wait for it. Then, a window a frame, it has the pictures of each window that the
/// level's guests may ask for drawn on the workers, at the sizes at which the window will show them, Kessa's
/// beside it included. A load that begins meanwhile holds it until its own cover lifts.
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
    /// Those that its guests' services open.
    static std::vector<Ref<MiniGame>> GamesOfTheLevel();
    void DrawWindowAhead(const Ref<MiniGame>& game);
    static void DrawCopyAhead(const Canvas& canvas, const Ref<MiniGameWindow>& copy);

    RoutineHandle warming;
};
