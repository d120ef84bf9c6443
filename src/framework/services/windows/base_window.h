#pragma once

#include "engine/animation/animator_id.h"
#include "framework/core/prelude.h"

namespace engine {
class Animator;
class Canvas;
class HitTester;
}  // namespace engine

/// A menu, pop-up or panel with a canvas of its own. Its controller plays the opening and closing and reports
/// them through the state hooks; without one, both are over inside the call.
/// A subclass that overrides `Open()` or `Close()` needs `using` to keep the other form.
class BaseWindow : public Component {
public:
    static constexpr AnimatorId animatorOpenTrigger = "open";
    static constexpr AnimatorId animatorCloseTrigger = "close";
    static constexpr AnimatorId animatorForceCloseTrigger = "forceClose";

    static void Describe(Type<BaseWindow>& type);
    static std::string HashToString(AnimatorId id);

    virtual void TrackOpening() {}
    virtual void TrackClosing() {}
    virtual void Open() { Open(nullptr); }
    void Open(Action<> whenOpened);
    virtual void SetVisible(bool visible);
    /// Keeps the callback that is already stored.
    virtual void Close() { Close(onClosed); }
    void Close(Action<> whenClosed);
    virtual void ForceClose();
    virtual void OnOpening();
    virtual void OnOpened();
    virtual void OnClosing();
    virtual void OnClosed();
    virtual void SetGraphicRaycasterEnabled(bool value);

    /// Hides the frame in which the opening has not posed it yet.
    void OpenThenEnableCanvasAtNextFrame();
    /// Both return whether the controller has that parameter.
    bool SetTrigger(AnimatorId id) { return SetOrResetTrigger(true, id); }
    bool ResetTrigger(AnimatorId id) { return SetOrResetTrigger(false, id); }
    void SetCancelClose(bool value) { cancelClose = value; }
    void SetAnimSpeed(float speed);

    bool IsOpening() const { return isOpening; }
    bool IsOpened() const { return isOpened; }
    bool IsClosing() const { return isClosing; }
    bool IsShown() const { return isOpening || isOpened || isClosing; }
    bool IsVisible() const;
    bool IsReusable() const { return reuseWindow; }
    const std::string& OverrideParentCanvas() const { return overrideParentCanvas; }

    Ref<Animator> animator() const;
    Ref<Canvas> myCanvas() const;
    Ref<HitTester> graphicRaycaster() const;

    Action<> onClosed;
    Action<> onOpened;

protected:
    bool reuseWindow = false;
    std::string overrideParentCanvas;

private:
    bool SetOrResetTrigger(bool set, AnimatorId id);
    Routine EnableCanvasAtNextFrame();

    bool isOpening = false;
    bool isOpened = false;
    bool cancelClose = false;
    bool isClosing = false;
};

/// An animated window that is not stacked.
class SubMenuBaseWindow : public BaseWindow {};

/// Marks of a window's fields for an inspector; they do nothing in the game.
struct BaseWindowAttribute {};
struct BaseWindowOptionAttribute {};
