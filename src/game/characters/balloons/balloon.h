#pragma once

#include "engine/animation/state_behaviour.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Sprite;
}  // namespace engine

class UIPointable;

/// A bubble over a figure or an object, in a world canvas of its own. `BalloonManager` makes them.
class Balloon : public QXFComponent {
public:
    enum class zPositionEnum { overCharacter, onCamera };

    static void Describe(Type<Balloon>& type);

    virtual bool HideInMissions() const = 0;
    virtual void ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) = 0;

    /// Called once it has opened, or at once if it has.
    void SetOpenCallback(Action<> callback);
    /// The opening animation calls it at its end.
    virtual void OnOpened();
    /// It is destroyed, with its canvas, when its closing animation is over.
    virtual void Close();
    /// Once asked to close: what it asked for is done, and it is on its way out.
    bool IsClosing() const { return closing; }
    void DestroyBalloonAndCanvas();

    Ref<Canvas> parentCanvas;
    Ref<UIPointable> pointable;
    bool wobbles = false;
    zPositionEnum zPosition = zPositionEnum::onCamera;

protected:
    Routine Init() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    const Ref<Animator>& BalloonAnimator();
    void ActivatePointable() const;

private:
    void OnMissionStarted() { missionAlpha = 0; }
    void OnMissionFinished() { missionAlpha = 1; }

    Ref<Animator> _balloonAnimator;
    Ref<CanvasGroup> _canvasGroup;
    float missionAlpha = 1;
    CallbackList<> onOpened;
    bool hasBeenOpened = false;
    bool closing = false;
};

/// On the closing state of a balloon's controller: destroys the balloon when that is left.
class BalloonDestroyedState : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;

    Ref<Balloon> parentBalloon;
};
