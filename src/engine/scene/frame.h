#pragma once

namespace engine {

/// Where the engine's other modules take their turn, in order. Fixed steps, starts, updates and routines come
/// between `Input` and `Tweens`; late updates between `Animation` and `AfterLateUpdate`; end-of-frame waits
/// between `Draw` and `EndOfFrame`; destruction last.
enum class Phase { Input, Tweens, Timelines, Animation, AfterLateUpdate, Layout, Draw, EndOfFrame };

class Frame {
public:
    /// Runs one frame that took `realSeconds`.
    static void Run(float realSeconds);

    /// Calls `system` every frame. Within a phase the lower `order` goes first; give two that depend on each
    /// other different ones. Returns true, so that it can initialise a static.
    static bool AddSystem(Phase phase, int order, void (*system)());

    /// Calls `OnDebugGui` on every started component that is active and enabled.
    static void RunDebugGui();

    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    /// Asks whoever runs the frames to stop and call `Shutdown`.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Gives the quit notice, and destroys every scene and kept object.
    static void Shutdown();
};

}  // namespace engine
