#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/services/windows/popup_base_window.h"
#include "game/characters/animation/timed_animation.h"
#include "game/floor/gestures/gesture_parameters.h"

namespace engine {
class Label;
}

class SimpleGameGauge;

/// The pop-up of one gesture. It is placed before `InitWithParams`, which reads its geometry. On the overlay
/// canvas, its positions and distances are screen pixels.
class BaseGesture : public PopupBaseWindow {
public:
    class GestureAction;

    static void Describe(Type<BaseGesture>& type);

    void InitWithParams(const GestureParameters& parameters);
    const GestureParameters& Params() const { return _params; }

    int CountToGo() const { return countToGo; }
    /// At 0 the gesture is done.
    void SetCountToGo(int count);
    /// Shows how many taps are left, for a gesture that counts no repetitions of its own: in its caption,
    /// where the caption's text has a place for them, so that the count reads as the taps it asks for; else
    /// in the count.
    void ShowTapsToGo(int taps);
    float TotalProgress() const { return totalProgress; }
    void SetTotalProgress(float progress);
    /// How far the hero's clip should be.
    virtual float AnimProgess() const;
    bool isComplete() const { return completed; }
    void Complete();
    void CheatFinish();

    /// The middle of the handle that the player drags or taps.
    Vector3 CursorPosition() const;
    /// Puts its middle there, at that share of the size that its template gives it; its path goes along.
    void PlaceAt(Vector2 middle, float shrink);
    /// Half the width of the plate on which all of it stands.
    float PlateRadius() const;
    /// Points along the way that the player's finger goes: the path, or round the handle of a tap gesture.
    std::vector<Vector2> PathPoints() const;
    /// The point at that share of the path, the way that it is to be gone.
    Vector2 PathPoint(float share) const;
    /// The share of its template's size at which it stands.
    float Shrink() const;
    /// Called at the end of `InitWithParams`, once the path is known, and then in every frame while what it
    /// stands beside may still move: until the player first puts a finger on it, or for a second at most.
    std::function<void(BaseGesture&)> placeWhileSettling;

    void SetVisible(bool visible) override;
    void OnOpening() override;
    void OnClosed() override;

    TimedAnimation heroAnimation;
    CallbackList<Ref<BaseGesture>> onGestureComplete;
    Ref<Image> arrowFill;
    Ref<Animator> gameplayAnimator;
    int wantedCount = 0;

protected:
    /// Sets up the recogniser for that type on the cursor's object.
    virtual Ref<GestureAction> CreateGestureAction(const GestureParameters& parameters) = 0;

    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Image> cursorImage;

private:
    std::string CaptionKey() const;
    void DisplayCount(int count);
    /// The caption stands below the handle, or above it in the plate's lower half; where the plate would not
    /// hold it there, or it would meet the count or the arrow, it stands at the nearest place on the plate
    /// that is clear of them and of the handle's ring.
    void KeepCaptionOnPlate();
    void BuildAnts();
    void UpdateAnts();
    void OnPauseMenuChanged(bool isPaused);

    Ref<Label> countText;
    /// A dot that runs along the path to show the way.
    Ref<SceneObject> ant;
    Ref<SimpleGameGauge> simpleGameGauge;
    int antCount = 0;
    float antSpeed = 10;  ///< Gaps between two ants, each second.
    Ref<Image> haloImage;
    std::string dragText = "DRAG";
    std::string touchText = "TOUCH";
    std::string clickText = "CLICK";
    std::string rubText = "RUB";
    float toleranceCursorDistance = 0.25f;
    Ref<Label> cursorText;

    GestureParameters::AnimationProgressType animationProgressType{};
    float toleranceDistance2 = 0;
    bool paused = false;
    GestureParameters _params;
    Ref<GestureAction> gestureAction;
    std::vector<Ref<SceneObject>> ants;
    int countToGo = 0;
    int tapsShown = -1;  ///< None before the recogniser has counted them.
    float totalProgress = 0;
    bool shouldUpdateAnts = false;
    float antProgress = 0;
    bool completed = false;
    float fullScale = 0;                  ///< The template's, before any shrinking.
    float settlingLeft = 0;               ///< Seconds of game time.
    std::optional<Vector2> captionPlace;  ///< Below the handle, as the template puts it.
};

/// Turns the pointer's movement into progress. While the pointer is on the cursor or drags it, the floor
/// takes no taps.
class BaseGesture::GestureAction : public Component, public HoverHandler, public DragHandler {
public:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent&) override;

    virtual float AnimProgress() const { return Progress(); }
    virtual bool CursorDraged() const { return cursorDragged; }
    /// The point at a share of the path.
    virtual Vector3 GetAntPos(float f) const = 0;

protected:
    void BaseInit(const Ref<BaseGesture>& gesture, const GestureParameters& parameters);

    /// Advances by `delta` each second, for a player who is stuck.
    virtual void ForceProgress(float delta) = 0;
    virtual bool IsFingerInPositionToDrag() const;
    virtual void OnDrag() = 0;
    virtual void SetCursorDraged(bool dragged);
    /// The pop-up's middle has gone from `from` to `to`, and its size has been multiplied by `growth`.
    virtual void MovePath(Vector2 from, Vector2 to, float growth) = 0;

    void UpdateGauge(float decreaseSpeed);
    float Progress() const { return owner->TotalProgress(); }
    void SetProgress(float progress) { owner->SetTotalProgress(progress); }
    /// `localProgress` if the gesture asks for that, else the whole progress.
    float LocalOrTotal(float localProgress) const;
    Vector3 HandlePosition() const { return moveThisTransform->Position(); }
    void SetHandlePosition(Vector3 position) { moveThisTransform->SetPosition(position); }

    Curve increaseCurve;
    Vector2 fingerPosition;
    float gameTolerance = 0;
    Ref<BaseGesture> owner;

private:
    friend class BaseGesture;

    Routine SafetyClose();
    /// Paths are in screen pixels, which a change of the window's size puts out of date.
    void FollowPopup();

    Vector2 popupPosition;
    float popupScale = 1;
    RoutineHandle safetyClose;
    Ref<Transform> moveThisTransform;
    bool cursorDragged = false;
    bool pointerOnCursor = false;
    bool transitionState = false;  ///< The drag that completed the last gesture is still going on.
    bool autoFinishWhenStuck = false;
};

/// The disc that grows with a gauge gesture's progress.
class SimpleGameGauge : public Component {
public:
    static void Describe(Type<SimpleGameGauge>& type);

    void InitWithParams(const GestureParameters& parameters, const Ref<BaseGesture>& gesture);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGestureProgress(const Ref<BaseGesture>& gesture);

    Ref<Transform> gaugeContainer;
    Ref<Transform> gaugeFill;
    float minScale = 0.5f;
    float maxScale = 1;
    Ref<BaseGesture> myGesture;
};
