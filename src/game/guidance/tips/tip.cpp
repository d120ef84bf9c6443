/*
 * Runs one tip pop-up from its placement to its close. Init fills in the text and calls Aim, which
 * turns the target's corners into the hole and the zone for taps; the bubble and its arrow are
 * placed from the same corners. OnUpdate closes it on a fitting tap, and OnLateUpdate aims again
 * when a followed target moves. A tap, the timer, Abandon and Withdraw all close through
 * CloseOnce, after which OnClosing reports to the definition or the tracker. Flags keep these
 * steps from running twice and tell a seen tip from an unseen one.
 */
#include "game/guidance/tips/tip.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "game/guidance/tips/holed_image.h"
#include "game/guidance/tips/tips_pointer_release.h"
#include "game/guidance/tips/tips_tracker.h"

namespace {

constexpr float kArrowStep = 250;
// A vector shorter than this counts as zero, so that no direction is taken from it and nothing is
// divided by it.
constexpr float kTiny = 1e-5f;
/// How far from the screen's edge a bubble that had to slide in stands, in canvas units.
constexpr float kBubbleMargin = 16;

// `first` has to be the lower left corner, because it becomes the origin as it is: (2, 3) and (10,
// 7) give a rectangle at (2, 3), 8 wide and 4 high.
Rect Spanning(Vector2 first, Vector2 opposite) {
    const Vector2 size = glm::abs(opposite - first);
    return {first.x, first.y, size.x, size.y};
}

/// Where the way from the origin to `target` leaves `area`; `target` itself if that is inside.
Vector2 ExitPoint(const Rect& area, Vector2 target) {
    // The origin must lie inside `area`. The axis that reaches its edge first decides: with edges
    // at 50 and 20, a target at (100, 80) gives shares of 0.5 and 0.25, so the way leaves at (25,
    // 20). A share above 1 means the edge is beyond the target, and 1 is kept.
    float share = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(target[axis]) > kTiny) {
            share = std::min(share, (target[axis] < 0 ? area.Min() : area.Max())[axis] / target[axis]);
        }
    }
    return target * share;
}

// Anchors count row by row from the upper left. Index 5 gives halves of (2, 1), the middle of the
// right side, which on a 100 by 40 area is (100, 20) from its lower left corner.
Vector2 PointOf(const Rect& area, TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const Vector2 halves(index % 3, 2 - index / 3);
    return area.Min() + area.Size() * halves / 2.f;
}

// Turns about z until the transform's own up points along `up`: (1, 0) gives -90 degrees. A zero
// vector leaves it upright.
void TurnUpTo(Transform& transform, Vector2 up) {
    const float degrees = glm::length(up) > kTiny ? glm::degrees(std::atan2(-up.x, up.y)) : 0;
    transform.SetEuler({0, 0, degrees});
}

}  // namespace

void Tip::Describe(Type<Tip>& type) {
    type.Field("text", &Tip::text);
    type.Field("window", &Tip::window);
    type.Field("tapToContinue", &Tip::tapToContinue);
    type.Field("arrow", &Tip::arrow);
    type.Field("arrowDownLeft", &Tip::arrowDownLeft);
    type.Field("arrowDownRight", &Tip::arrowDownRight);
    type.Field("arrowUpLeft", &Tip::arrowUpLeft);
    type.Field("arrowUpRight", &Tip::arrowUpRight);
    type.Field("background", &Tip::background);
    type.Field("stopTime", &Tip::stopTime);
    type.Field("block", &Tip::block);
    type.Field("showDuration", &Tip::showDuration);
    type.Field("blockerImage", &Tip::blockerImage);
    type.Field("clickOnTargetToClose", &Tip::clickOnTargetToClose);
    type.Field("onTargetFx", &Tip::onTargetFx);
    type.Field("renderCamera", &Tip::renderCamera);
    type.Field("fakeClickAction", &Tip::fakeClickAction);
    type.Field("holedImage", &Tip::holedImage);
    type.Field("falloutDistance", &Tip::falloutDistance);
}
REGISTER_TYPE(Tip);

void Tip::Init(const std::string& message, const Ref<TipDefinition>& tip, const TipCorners& corners) {
    if (tip->showNewArrow) {
        ShowFixedArrow(*tip);
    }
    if (tip->tapToContinue && tapToContinue) {
        tapToContinue->SetActive(true);
    }
    // The definition can only loosen the template's demand for a tap on the target, not add one.
    clickOnTargetToClose &= !tip->clickAnywhere;
    // Has to come before SetRects, which projects the corners with this camera.
    if (renderCamera) {
        FollowMainCamera();
    }
    SetRects(corners);
    // Set before the bubble is placed, since PlaceBubble and PlaceArrow read their settings from
    // it.
    definition = tip;
    if (text && !message.empty()) {
        text->SetText(message);
    } else if (window) {
        window->SetActive(false);
    }
    if (background) {
        // Remembered once, before the first move. PlaceBubble measures the target from where the
        // bubble stands, so starting from its last result instead of this place would make it
        // drift.
        if (!bubbleHome) {
            bubbleHome = background->AnchoredPosition();
        }
        background->SetAnchoredPosition(*bubbleHome);
        PlaceBubble(corners);
        KeepHintOffBubble();
    }
    if (onTargetFx) {
        onTargetFx->SetActive(tip->showTargetFx);
        onTargetFx->GetTransform()->SetPosition(worldCenter);
    }
    SetName(tip->Name());
    // The request at the head of the queue is the one that opened this tip. Holding on to it lets
    // Withdraw and OnDestroy release exactly that one.
    if (const Ref<TipsTracker> tracker = TipsTracker::Instance()) {
        request = tracker->Head();
    }
    GameEventSystem::Events().onShowTip.Invoke(tip);
}

// `definition` stays empty on this path, so OnClosing reports straight to the tracker and
// OnLateUpdate follows nothing. The template needs both a text and a background here.
void Tip::Init(const std::string& messageKey, Vector3 worldPosition) {
    text->SetText(Localization::Localize(messageKey));
    background->SetAnchoredPosition(GetTransform()->ToLocal(worldPosition));
}

void Tip::ShowFixedArrow(const TipDefinition& tip) {
    // The value of arrowType is the index, so this order must match the enum's.
    const Ref<RectTransform> byType[] = {arrowUpRight, arrowUpLeft, arrowDownRight, arrowDownLeft};
    const Ref<RectTransform>& shown = byType[static_cast<int>(tip.arrowType)];
    shown->Owner()->SetActive(true);
    // Only x is set, in steps from the anchor: an arrowX of 2 puts the arrow at 500 and keeps its
    // height.
    shown->SetAnchoredPosition({tip.arrowX * kArrowStep, shown->AnchoredPosition().y});
}

// Leaves its parent and takes over the main camera's position and projection, so that points
// projected through renderCamera match what the main camera shows. This happens once per Init.
void Tip::FollowMainCamera() {
    const Ref<Camera> main = Camera::Main();
    GetTransform()->SetParent({}, Keep::World);
    GetTransform()->SetPosition(main->GetTransform()->Position());
    renderCamera->CopyProjectionFrom(*main);
}

Ref<Camera> Tip::RenderingCamera() const {
    return renderCamera ? renderCamera : Camera::Main();
}

void Tip::SetRects(const TipCorners& corners) {
    Aim(corners, true);
}

void Tip::Aim(const TipCorners& corners, bool freshHole) {
    // OnLateUpdate compares the target with these corners to see whether it has moved.
    aimedAt = corners;
    const Ref<Camera> camera = RenderingCamera();
    worldTargetRect = Spanning(corners[0], corners[2]);
    screenClickRect = Spanning(camera->WorldToScreen(corners[0]), camera->WorldToScreen(corners[2]));
    worldCenter = (corners[0] + corners[2]) / 2.f;
    // Half the diagonal, so that the circle takes in the whole rectangle: 6 by 8 gives a radius of
    // 5.
    float radius = glm::distance(corners[0], corners[2]) / 2;
    if (holedImage) {
        const Transform& own = *GetTransform();
        const Vector2 low = own.ToLocal(corners[0]);
        const Vector2 high = own.ToLocal(corners[2]);
        const Vector2 middle = (low + high) / 2.f;
        const float half = glm::distance(low, high) / 2;
        freshHole ? holedImage->SetHole(middle, half, falloutDistance)
                  : holedImage->MoveHole(middle, half, falloutDistance);
        // The soft edge counts as part of the tap zone. It is in local units while the radius is
        // in world units, so it is measured by carrying an offset of that length into the world.
        radius += (own.ToWorld({falloutDistance, 0, 0}) - own.Position()).x;
    }
    screenCenter = camera->WorldToScreen(worldCenter);
    // The radius on screen is the distance between the projected centre and a projected point one
    // radius to its right.
    screenRadius =
        glm::distance(Vector2(camera->WorldToScreen(worldCenter + Vector3(radius, 0, 0))), screenCenter);
}

void Tip::PlaceBubble(const TipCorners& corners) {
    // A zero override means none is set, so the bubble cannot be sent to exactly (0, 0) this way.
    if (glm::length(definition->overridePosition) >= kTiny) {
        background->SetLocalPosition(definition->overridePosition);
        KeepBubbleOnScreen();
        // Left where the template has it, an arrow that is not wanted would point at nothing.
        if (arrow && !definition->showArrow) {
            arrow->Owner()->SetActive(false);
        }
        return;
    }
    const Vector2 low = background->ToLocal(corners[0]);
    const Vector2 high = background->ToLocal(corners[2]);
    const Vector2 half = background->Size() / 2.f;
    // The bubble goes to the corner of the target that faces its home. With a target from (100,
    // 50) to (140, 90) and half a bubble of (80, 30), it lands at (20, 20), and a bubble with a
    // centred pivot then just touches the target's lower left corner.
    background->SetAnchoredPosition({low.x + high.x > 0 ? low.x - half.x : high.x + half.x,
                                     low.y + high.y < 0 ? high.y + half.y : low.y - half.y});
    KeepBubbleOnScreen();
    if (arrow) {
        PlaceArrow();
    }
}

void Tip::KeepBubbleOnScreen() {
    // Beside a target near an edge of a narrow screen, the bubble would run off it: it slides back in, as
    // little as it takes to stand clear of that edge, and one that fits stays where it is.
    const Ref<RectTransform> screen = GetRect();
    if (!screen) {
        return;
    }
    const Rect area = screen->LocalRect();
    const std::array<Vector3, 4> corners = background->WorldCorners();
    const Vector2 low = screen->ToLocal(corners[0]);
    const Vector2 high = screen->ToLocal(corners[2]);
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        const float least = std::min(low[axis], high[axis]);
        const float most = std::max(low[axis], high[axis]);
        if (least >= area.Min()[axis] && most <= area.Max()[axis]) {
            continue;
        }
        // Too large to keep both margins, it is centred on this axis instead.
        if (most - least > area.Size()[axis] - 2 * kBubbleMargin) {
            shift[axis] = area.Center()[axis] - (least + most) / 2.f;
        } else if (least < area.Min()[axis]) {
            shift[axis] = area.Min()[axis] + kBubbleMargin - least;
        } else {
            // On an area from -200 to 200, a bubble from 120 to 260 moves by -76 and then spans 44
            // to 184.
            shift[axis] = area.Max()[axis] - kBubbleMargin - most;
        }
    }
    if (shift != Vector2()) {
        background->SetAnchoredPosition(background->AnchoredPosition() + shift);
    }
}

void Tip::KeepHintOffBubble() {
    if (!tapToContinue || !tapToContinue->IsActiveSelf()) {
        return;
    }
    // The hint stands at the foot of the screen, where a bubble beside the tray would hide it: it goes to the
    // top then.
    const Ref<RectTransform> hint = tapToContinue->GetRect();
    const Vector2 at = hint->AnchoredPosition();
    // Only a hint anchored to the bottom edge moves, and it keeps its distance: 40 above the
    // bottom becomes 40 below the top. Once moved it no longer meets this condition.
    if (background->LocalPosition().y < 0 && hint->AnchorMin().y == 0 && at.y > 0) {
        hint->SetAnchors({hint->AnchorMin().x, 1}, {hint->AnchorMin().x, 1});
        hint->SetAnchoredPosition({at.x, -at.y});
    }
}

void Tip::PlaceArrow() {
    if (!definition->showArrow) {
        arrow->Owner()->SetActive(false);
        return;
    }
    const Vector2 target = background->ToLocal({PointOf(worldTargetRect, definition->arrowPointsTo), 0});
    // The arrow sits on the bubble's edge, where the line from the bubble's origin to the target
    // crosses it.
    arrow->SetLocalPosition({ExitPoint(background->LocalRect(), target), 0});
    // The arrow's picture points down, so its up is turned away from the target.
    TurnUpTo(*arrow, -target);
}

// The copy stands a full diagonal from the target's centre, on the side of the tip's own position,
// and points back at the target. If both positions coincide, it stands above.
void Tip::AddArrow(const TipCorners& corners) {
    const Vector2 center = (corners[0] + corners[2]) / 2.f;
    const Vector2 away = Vector2(GetTransform()->Position()) - center;
    const Vector2 direction = glm::length(away) > kTiny ? glm::normalize(away) : Vector2(0, 1);
    const Ref<Transform> copy = Instantiate(arrow, arrow->Parent());
    copy->SetPosition({center + direction * glm::distance(corners[0], corners[2]), arrow->Position().z});
    TurnUpTo(*copy, direction);
}

void Tip::SetBlockerColor(Color color) {
    if (blockerImage) {
        blockerImage->SetColor(color);
    }
}

void Tip::OnOpening() {
    // A reusable tip starts afresh; a close that was asked for during this very opening stands.
    if (std::exchange(wasSeen, false)) {
        closeAsked = false;
        closingRan = false;
        abandoned = false;
    }
    if (block) {
        TipsPointerRelease::Cancel(VRAXPointerManager::Tips);
        PointerManager::Block(VRAXPointerManager::Tips, true);
        // Records that this tip set the block, so that UnblockPointer does not clear one it never
        // set.
        blocksPointer = true;
    }
    PopupBaseWindow::OnOpening();
}

void Tip::OnOpened() {
    PopupBaseWindow::OnOpened();
    // A tip already told to close must neither stop the time nor start its countdown.
    if (closeAsked) {
        return;
    }
    // Stopping the time wins over showDuration. With neither, the tip stays until something else
    // closes it.
    if (stopTime) {
        pause.Take();
    } else if (showDuration > 0) {
        StartRoutine(CloseAfterDuration());
    }
}

Routine Tip::CloseAfterDuration() {
    co_await WaitForDurationInLevel(showDuration);
    CloseOnce();
}

void Tip::OnUpdate() {
    const Ref<Object>& blocker = WorldMapDayButton_UI::preventPopups;
    // A tip that holds the map's lock itself must not be closed by it.
    if (definition && definition->onlyInWorldMap && blocker && blocker != this) {
        CloseOnce();
    }
    // Not while it fades in: a quick second tap after the one that brought it would close it unread.
    const Vector2 pointer = Input::PointerPosition();
    // CloseOnce is asked last, so it runs only for a press that counts, and the action runs only
    // if that very press closed the tip.
    if (IsOpened() && Input::WentDown() && !IsOnPassThrough(pointer) &&
        (!clickOnTargetToClose || IsInClickZone(pointer)) && CloseOnce()) {
        fakeClickAction.Invoke();
    }
}

void Tip::Follow(Ref<RectTransform> target, float scale) {
    followed = std::move(target);
    followedScale = scale;
}

TipCorners Tip::FollowedCorners() const {
    TipCorners corners = followed->WorldCorners();
    const Vector3 center = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.f;
    for (Vector3& corner : corners) {
        // With a scale of 1.125, a corner 40 from the middle moves out to 45.
        corner = center + (corner - center) * followedScale;
    }
    return corners;
}

void Tip::OnLateUpdate() {
    // After the tweens and animations of the frame: a lifted button still sliding into place, or one whose
    // request waited in the queue while it moved, is pointed at where it is seen, not where it was.
    if (!followed || closeAsked || !definition) {
        return;
    }
    const TipCorners corners = FollowedCorners();
    // Differences this small are taken as rounding, so a target at rest does not cause a new
    // layout every frame.
    constexpr float kStill = 1e-3f;
    bool moved = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        moved |= glm::distance(corners[i], aimedAt[i]) > kStill;
    }
    if (!moved) {
        return;
    }
    Aim(corners, false);
    if (background) {
        // Init has stored this place along with the definition. The bubble returns to it first,
        // because PlaceBubble measures from there.
        background->SetAnchoredPosition(*bubbleHome);
        PlaceBubble(corners);
    }
    if (onTargetFx) {
        onTargetFx->GetTransform()->SetPosition(worldCenter);
    }
}

bool Tip::IsInClickZone(Vector2 point) const {
    return holedImage ? glm::distance(point, screenCenter) < screenRadius : screenClickRect.Contains(point);
}

bool Tip::IsOnPassThrough(Vector2 point) const {
    if (!passThrough) {
        return false;
    }
    const TipCorners corners = passThrough->WorldCorners();
    const Ref<Camera> camera = RenderingCamera();
    return Spanning(camera->WorldToScreen(corners[0]), camera->WorldToScreen(corners[2])).Contains(point);
}

void Tip::Abandon() {
    // Set before CloseOnce, because OnClosing reads it to decide whether the tip counts as seen.
    abandoned = true;
    if (definition) {
        definition->Abandoned();
    }
    CloseOnce();
}

// Unlike Abandon, it does nothing once a close was asked for, and it releases the request itself.
// The close comes first, so this tip is already going when the tracker moves on.
void Tip::Withdraw() {
    if (closeAsked) {
        return;
    }
    abandoned = true;
    CloseOnce();
    if (const Ref<TipsTracker> tracker = TipsTracker::Instance()) {
        tracker->Release(request);
    }
}

bool Tip::CloseOnce() {
    // Marked before Close() runs, so a second request made during the close gets false and does
    // not start another.
    if (std::exchange(closeAsked, true)) {
        return false;
    }
    Close();
    return true;
}

void Tip::OnClosing() {
    // The window can also be closed without CloseOnce, so the flag is set here as well.
    closeAsked = true;
    if (std::exchange(wasSeen, true)) {
        return;
    }
    GameEventSystem::Events().onCloseTip.Invoke(definition);
    RunClosingOnce();
    PopupBaseWindow::OnClosing();
    pause.Release();
    // An abandoned one is not seen: the tracker has let go of its request already.
    if (!abandoned && definition) {
        // The definition's Seen() tells the tracker too, which is why the tracker is called
        // directly only when there is no definition.
        definition->Seen();
    } else if (const Ref<TipsTracker> tracker = abandoned ? nullptr : TipsTracker::Instance()) {
        tracker->Seen();
    }
    UnblockPointer();
}

void Tip::RunClosingOnce() {
    if (!std::exchange(closingRan, true)) {
        onTipClosing.Invoke();
    }
}

void Tip::OnDestroy() {
    if (!wasSeen) {
        // Gone with its screen, unseen: whatever waited for it must not wait for ever.
        if (definition) {
            definition->Abandoned();
        }
        if (const Ref<TipsTracker> tracker = abandoned ? nullptr : TipsTracker::Instance()) {
            tracker->Release(request);
        }
    }
    // After a normal close, RunClosingOnce and UnblockPointer find their flags already used up and
    // do nothing.
    RunClosingOnce();
    pause.Release();
    UnblockPointer();
    PopupBaseWindow::OnDestroy();
}

void Tip::UnblockPointer() {
    if (std::exchange(blocksPointer, false)) {
        // The press that closed it must not reach the world as well once the bit is clear.
        TipsPointerRelease::ClearAfterRelease(VRAXPointerManager::Tips);
    }
}
