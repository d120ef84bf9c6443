#pragma once

#include "framework/core/time/time_scale.h"
#include "framework/services/windows/popup_base_window.h"
#include "game/guidance/tips/tip_definition.h"

namespace engine {
class Camera;
class Image;
class Label;
}  // namespace engine
class HoledImage;

/// A bubble that explains something on screen, with a lit hole round it. A tap closes it, and lets the next
/// tip open. It needs a canvas in a camera's space.
class Tip : public PopupBaseWindow {
public:
    static void Describe(Type<Tip>& type);

    /// `message` is the text itself.
    void Init(const std::string& message, const Ref<TipDefinition>& tip, const TipCorners& corners);
    /// For a new item: the bubble stands at that point of the world.
    void Init(const std::string& messageKey, Vector3 worldPosition);
    /// Moves the hole and the zone in which a tap counts.
    void SetRects(const TipCorners& corners);
    void SetBlockerColor(Color color);
    void AddArrow(const TipCorners& corners);
    Ref<Camera> RenderingCamera() const;

    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    bool HasOwnDimmer() const override { return static_cast<bool>(blockerImage); }

    /// Run after a tap has closed it.
    CallbackList<>& FakeClickAction() { return fakeClickAction; }
    bool ClickOnTargetToClose() const { return clickOnTargetToClose; }
    /// Where a tap surely closes it, in the pointer's coordinates.
    Vector2 TargetOnScreen() const { return screenCenter; }
    void SetClickOnTargetToClose(bool value) { clickOnTargetToClose = value; }
    /// A press on it leaves the pop-up open, so that its own click can act.
    /// False if a close was asked for before.
    bool CloseOnce();
    /// Its level is going: it closes unseen, so that its tip can come back, and gives back what it held.
    void Abandon();
    /// What it pointed at is no longer there to be tapped: it closes unseen, so that its tip can come back,
    /// and the tracker moves on.
    void Withdraw();
    /// A close was asked for: it is going, or gone.
    bool Closing() const { return closeAsked; }
    void SetPassThrough(Ref<RectTransform> area) { passThrough = std::move(area); }
    /// From now on the hole, its zone, the bubble and its arrow stay on the target where it is seen, should
    /// it move: its corners, grown by `scale` about their middle.
    void Follow(Ref<RectTransform> target, float scale = 1);

    Ref<TipDefinition> definition;  ///< Empty for a new item.
    /// Runs once, however it closes or is destroyed.
    CallbackList<> onTipClosing;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    /// The target's rectangle, zones and hole; a hole that was there already moves without closing in again.
    void Aim(const TipCorners& corners, bool freshHole);
    TipCorners FollowedCorners() const;
    void ShowFixedArrow(const TipDefinition& tip);
    void FollowMainCamera();
    void PlaceBubble(const TipCorners& corners);
    void KeepBubbleOnScreen();
    void PlaceArrow();
    void KeepHintOffBubble();
    bool IsInClickZone(Vector2 point) const;
    Routine CloseAfterDuration();
    void UnblockPointer();
    void RunClosingOnce();
    bool IsOnPassThrough(Vector2 point) const;

    Ref<Label> text;
    Ref<SceneObject> window;
    Ref<SceneObject> tapToContinue;
    Ref<Transform> arrow;  ///< A child of the background, pointing down.
    Ref<RectTransform> arrowDownLeft;
    Ref<RectTransform> arrowDownRight;
    Ref<RectTransform> arrowUpLeft;
    Ref<RectTransform> arrowUpRight;
    Ref<RectTransform> background;
    bool stopTime = true;
    bool block = false;      ///< The world cannot be tapped meanwhile.
    int showDuration = 750;  ///< Milliseconds of level time, unless it stops the time.
    Ref<Image> blockerImage;
    bool clickOnTargetToClose = false;
    Ref<SceneObject> onTargetFx;
    Ref<Camera> renderCamera;
    CallbackList<> fakeClickAction;
    Ref<HoledImage> holedImage;
    float falloutDistance = 10;  ///< The hole's soft edge, in local units.
    Ref<RectTransform> passThrough;
    Ref<RectTransform> followed;
    float followedScale = 1;
    TipCorners aimedAt{};
    std::optional<Vector2>
        bubbleHome;  ///< The template's place of the bubble, from which it is placed by its target.

    Rect screenClickRect;
    Rect worldTargetRect;
    float screenRadius = 0;
    Vector2 screenCenter;
    Vector3 worldCenter;
    TimeScale::Hold pause;
    bool blocksPointer = false;
    bool closeAsked = false;
    bool wasSeen = false;
    bool closingRan = false;
    bool abandoned = false;
    std::shared_ptr<const void> request;  ///< The tracker's, while it is shown.
};
