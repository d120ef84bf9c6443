/*
 * Drives a window through opening and closing, either by triggers that its animator answers or,
 * without them, by calling the hooks in place. The open path runs from Open() through OnOpening()
 * to OnOpened(), the close path from Close() through OnClosing() to OnClosed(), and the flags
 * shared by these methods tell where the window stands. The hooks switch the hit tester off as
 * either move starts and on again in OnOpened(), so a moving window takes no taps.
 */
#include "framework/services/windows/base_window.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas.h"

void BaseWindow::Describe(Type<BaseWindow>& type) {
    type.Field("reuseWindow", &BaseWindow::reuseWindow);
    type.Field("overrideParentCanvas", &BaseWindow::overrideParentCanvas);
    type.Method("Open", static_cast<void (BaseWindow::*)()>(&BaseWindow::Open));
    type.Method("Close", static_cast<void (BaseWindow::*)()>(&BaseWindow::Close));
    type.Method("ForceClose", &BaseWindow::ForceClose);
}
REGISTER_TYPE(BaseWindow);
REGISTER_TYPE(SubMenuBaseWindow);

std::string BaseWindow::HashToString(AnimatorId id) {
    for (const char* name : {"open", "close", "forceClose"}) {
        if (id == name) {
            return name;
        }
    }
    return "UNKNOWN";
}

Ref<Animator> BaseWindow::animator() const {
    return Find<Animator>();
}

Ref<Canvas> BaseWindow::myCanvas() const {
    return Find<Canvas>();
}

Ref<HitTester> BaseWindow::graphicRaycaster() const {
    return Find<HitTester>();
}

bool BaseWindow::IsVisible() const {
    return myCanvas()->IsEnabled();
}

void BaseWindow::SetVisible(bool visible) {
    myCanvas()->SetEnabled(visible);
}

void BaseWindow::SetGraphicRaycasterEnabled(bool value) {
    if (const Ref<HitTester> tester = graphicRaycaster()) {
        tester->SetEnabled(value);
    }
}

void BaseWindow::SetAnimSpeed(float speed) {
    if (animator()) {
        animator()->SetSpeed(speed);
    }
}

void BaseWindow::Open(Action<> whenOpened) {
    isOpening = true;
    isOpened = false;
    onOpened = std::move(whenOpened);
    Owner()->SetActive(true);
    // Opening during a close leaves OnClosed() still to come; this flag makes it leave the owner
    // active.
    cancelClose = isClosing;
    if (isClosing) {
        LogWarning("Closing " + Name() + " has been cancelled!");
    }
    // The opposite trigger is cleared first, or one still pending could fire after this one.
    ResetTrigger(animatorCloseTrigger);
    if (!SetTrigger(animatorOpenTrigger)) {
        OnOpening();
        OnOpened();
    }
}

void BaseWindow::Close(Action<> whenClosed) {
    onClosed = std::move(whenClosed);
    ResetTrigger(animatorOpenTrigger);
    if (!SetTrigger(animatorCloseTrigger)) {
        OnClosing();
        OnClosed();
    }
}

void BaseWindow::ForceClose() {
    if (animator()) {
        animator()->SetTrigger(animatorForceCloseTrigger);
        // One step by hand lets the trigger act before the owner goes inactive below.
        animator()->Update(Time::Delta());
    }
    Owner()->SetActive(false);
}

void BaseWindow::OpenThenEnableCanvasAtNextFrame() {
    SetVisible(false);
    Open();
    // Started after Open(), which activates the owner; Pop() hands the window over inactive.
    StartRoutine(EnableCanvasAtNextFrame());
}

Routine BaseWindow::EnableCanvasAtNextFrame() {
    co_await NextFrame();
    SetVisible(true);
}

bool BaseWindow::SetOrResetTrigger(bool set, AnimatorId id) {
    const Ref<Animator> machine = animator();
    // False sends Open() and Close() down the path that calls the hooks themselves.
    if (!machine || !machine->HasParameter(id)) {
        return false;
    }
    set ? machine->SetTrigger(id) : machine->ResetTrigger(id);
    return true;
}

void BaseWindow::OnOpening() {
    SetGraphicRaycasterEnabled(false);
    TrackOpening();
}

void BaseWindow::OnOpened() {
    isOpening = false;
    isOpened = true;
    SetGraphicRaycasterEnabled(true);
    onOpened();
}

void BaseWindow::OnClosing() {
    isClosing = true;
    isOpened = false;
    SetGraphicRaycasterEnabled(false);
    TrackClosing();
}

void BaseWindow::OnClosed() {
    isOpened = false;
    if (!cancelClose) {
        Owner()->SetActive(false);
    }
    // Called before the owner is destroyed and while IsClosing() still holds, so the callback can
    // still use the window.
    onClosed();
    if (!reuseWindow) {
        Destroy(Owner());
    }
    cancelClose = false;
    isClosing = false;
}
