/*
 * Fits a spoken line's bubble to its text, stands it on its pointer and keeps it readable on the
 * screen. `SetText` measures the laid-out text and resizes the bubble; a change of text, pointer
 * or offset ends in `RecenterOnPointer`, which derives the pivots from the bubble's size. In each
 * late update three corrections then move the parent canvas, not the bubble's size: below the
 * covered top, inside the screen's edges, and clear of controls. The phone balloon adds the
 * caller's details and a pointer height of its own.
 */
#include "game/characters/balloons/dialog_balloon.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/space/kept_on_screen.h"

namespace {

constexpr float kFitDelay = 0.05f;  // Seconds.
constexpr float kExclamationFontSize = 100;
constexpr float kExclamationWidth = 120;
constexpr float kClearOfCover = 0.01f;     // Of the screen's height, between a lowered line and the cover.
constexpr float kClearOfControl = 0.015f;  // Of the screen's height, between a line and a control.
constexpr float kClearOfEdge = 0.015f;     // Of the screen's height, between a line and the screen's edge.

// Spaces are dropped first, so " ! " counts, while "!!" and an empty text do not. The text is a
// copy, so the label keeps its spaces.
bool IsExclamation(std::string text) {
    std::erase(text, ' ');
    return text == "!";
}

/// From the middle of the label.
float RightEdgeOf(const Label& label) {
    // In a label 300 wide whose furthest character ends 180 from the left, the result is 180 - 150
    // = 30. Without characters it is minus half the width, which makes the fitted width 0.
    float right = 0;
    for (const CharacterPlace& character : label.Layout().Characters()) {
        right = std::max(right, character.area.Max().x - label.GetRect()->LocalRect().x);
    }
    return right - label.GetRect()->Size().x / 2;
}

// Negates the vertical scale, so a second call turns it upright again.
void TurnOver(Transform& transform) {
    transform.SetLocalScale(transform.LocalScale() * Vector3(1, -1, 1));
}

}  // namespace

REGISTER_ENUM(DialogBalloon::eTypeOfDialog, balloon, subtitle, none);

// The pointer style and the wanted width are not registered, as they are set at run time by
// `SetPointer`, `OverrideDefaultWidth` or the first reading of the default.
void DialogBalloon::Describe(Type<DialogBalloon>& type) {
    type.Field("pointerImage", &DialogBalloon::pointerImage);
    type.Field("bubbleOffset", &DialogBalloon::bubbleOffset);
    type.Field("dialogText", &DialogBalloon::dialogText);
    type.Field("textRect", &DialogBalloon::textRect);
    type.Field("sizeFitter", &DialogBalloon::sizeFitter);
    type.Field("balloonRect", &DialogBalloon::balloonRect);
    type.Field("balloonMargins", &DialogBalloon::balloonMargins);
    type.Field("pausesGame", &DialogBalloon::pausesGame);
}
REGISTER_TYPE(DialogBalloon);

void PhoneDialogBalloon::Describe(Type<PhoneDialogBalloon>& type) {
    type.Field("characterImage", &PhoneDialogBalloon::characterImage);
    type.Field("characterNameText", &PhoneDialogBalloon::characterNameText);
    type.Field("hourText", &PhoneDialogBalloon::hourText);
    // Replaces the pointer style's `spriteHeight` where `RecenterOnPointer` adds up the balloon's
    // height.
    type.Field("pointerRealHeight", &PhoneDialogBalloon::pointerRealHeight);
}
REGISTER_TYPE(PhoneDialogBalloon);
REGISTER_TYPE(CineAttentionBalloon);

Routine DialogBalloon::Init() {
    // Runs at the call itself, before the base class's routine is made.
    ApplyWantedWidth();
    return Balloon::Init();
}

void DialogBalloon::OnEnable() {
    ScheduleFit();
    if (pausesGame) {
        GameEventSystem::Events().dialogShown.Invoke();
    }
}

void DialogBalloon::OnLateUpdate() {
    Balloon::OnLateUpdate();
    // Each correction measures the balloon where the one before has left it. Controls come last,
    // so clearing them wins where two corrections disagree.
    KeepOutOfCoveredTop();
    KeepOnScreen();
    KeepClearOfControls();
}

// The figure puts the balloon back on its anchor in every update, so the lowering is worked out afresh.
void DialogBalloon::KeepOutOfCoveredTop() {
    const Ref<Camera> camera = coveredTop > 0 && parentCanvas ? Camera::Main() : nullptr;
    if (!camera) {
        return;
    }
    const std::array<Vector3, 4> corners = GetRect()->WorldCorners();
    // The highest corner is looked for on the screen, as `Flip` turns the canvas over and a fixed
    // corner could then be the lowest.
    const Vector3 highest = *std::ranges::max_element(
        corners, {}, [&](Vector3 corner) { return camera->WorldToViewport(corner).y; });
    const Vector3 seen = camera->WorldToViewport(highest);
    // With bars over 0.1 of the height the limit is 0.89, so a line that reaches 0.95 comes down
    // by 0.06.
    const float limit = 1 - coveredTop - kClearOfCover;
    if (seen.y <= limit) {
        return;
    }
    Transform& canvas = *parentCanvas->GetTransform();
    // The corner's own depth is kept in the conversion, so the canvas moves across the view and
    // not towards the camera.
    canvas.SetPosition(canvas.Position() + camera->ViewportToWorld({seen.x, limit, seen.z}) - highest);
}

// Worked out afresh in every update, like the lowering: the pointer is put back at its place on the bubble
// first, so that a line that fits stands as it was.
void DialogBalloon::KeepOnScreen() {
    const Ref<Camera> camera = parentCanvas ? Camera::Main() : nullptr;
    if (!camera || !balloonRect || balloonRect->Size().x <= 0) {
        return;
    }
    RectTransform* pointer = pointerImage ? pointerImage->GetRect().Get() : nullptr;
    const float pointerX = PointerX(balloonRect->Size().x);
    if (pointer) {
        pointer->SetAnchoredPosition({pointerX, pointer->AnchoredPosition().y});
    }
    const std::optional<Bounds> drawn = ScreenBoundsOf(*Owner());
    if (!drawn) {
        return;
    }
    const Rect screen = camera->PixelRect();
    const float margin = kClearOfEdge * screen.Size().y;
    const Vector2 low = screen.Min() + Vector2(margin, margin);
    const Vector2 high = screen.Max() - Vector2(margin, margin);
    Vector3 shift{};
    // Only a line that fits between the margins is moved, so at most one of the two terms is not
    // zero: with `low.x` at 16 and a left edge at -20, the shift is 36. An axis on which it is too
    // large is left alone.
    if (drawn->max.x - drawn->min.x <= high.x - low.x) {
        shift.x = std::max(low.x - drawn->min.x, 0.f) + std::min(high.x - drawn->max.x, 0.f);
    }
    if (drawn->max.y - drawn->min.y <= high.y - low.y) {
        shift.y = std::max(low.y - drawn->min.y, 0.f) + std::min(high.y - drawn->max.y, 0.f);
    }
    if (shift == Vector3()) {
        return;
    }
    Transform& canvas = *parentCanvas->GetTransform();
    // The shift is in pixels, so it is added in screen space; its z is 0, which keeps the canvas
    // at its depth.
    const Vector3 at = camera->WorldToScreen(canvas.Position());
    canvas.SetPosition(camera->ScreenToWorld(at + shift));
    // The bubble slides under its pointer, which keeps to the speaker as far as the bubble reaches.
    if (pointer && shift.x != 0) {
        // Measured on the pointer itself, as a mirrored line may run the other way.
        const auto seenX = [&](float x) {
            pointer->SetAnchoredPosition({x, pointer->AnchoredPosition().y});
            const std::array<Vector3, 4> corners = pointer->WorldCorners();
            return (camera->WorldToScreen(corners[0]).x + camera->WorldToScreen(corners[2]).x) / 2;
        };
        const float step = balloonRect->Size().x / 2;
        // Pixels for each canvas unit, with a negative sign where the line is mirrored. The
        // probing moves the pointer, so its final place has to be set afterwards.
        const float perUnit = (seenX(pointerX + step) - seenX(pointerX)) / step;
        if (perUnit != 0) {
            const float reach = std::max(step - pointer->Size().x, 0.f);
            // With 2 pixels to a unit and a shift of 40, the pointer goes back 20 units. In a
            // bubble 200 wide with a pointer 30 wide it stops at 70 from the middle, so that it
            // does not leave the bubble.
            const float kept = Clamp(pointerX - shift.x / perUnit, -reach, reach);
            pointer->SetAnchoredPosition({kept, pointer->AnchoredPosition().y});
        }
    }
}

void DialogBalloon::KeepClearOfControls() {
    const Ref<Camera> camera = parentCanvas ? Camera::Main() : nullptr;
    const std::vector<Bounds> controls = camera ? KeptClearOfMessages::AllOnScreen() : std::vector<Bounds>();
    const std::optional<Bounds> drawn = controls.empty() ? std::nullopt : ScreenBoundsOf(*Owner());
    if (!drawn) {
        return;
    }
    const Rect screen = camera->PixelRect();
    const float gap = kClearOfControl * screen.Size().y;
    Vector3 shift{};
    // One pass for each control, as each move may take it into another.
    for (size_t pass = 0; pass < controls.size(); ++pass) {
        bool moved = false;
        for (const Bounds& control : controls) {
            // The bounds are measured once and carried along by the running shift; the canvas
            // itself moves once, after the loop.
            const Bounds seen{drawn->min + shift, drawn->max + shift};
            if (!Meet(seen, control)) {
                continue;
            }
            // The sums compare the two middles without halving. For a control from 800 to 900, a
            // line from 500 to 820 and a gap of 16, the control is to the right and the line moves
            // by 800 - 16 - 820 = -36.
            const bool controlRight = control.min.x + control.max.x > seen.min.x + seen.max.x;
            const float aside =
                controlRight ? control.min.x - gap - seen.max.x : control.max.x + gap - seen.min.x;
            // This tests against the whole screen, without the margin that `KeepOnScreen` leaves.
            if (seen.min.x + aside >= screen.Min().x && seen.max.x + aside <= screen.Max().x) {
                shift.x += aside;
            } else {
                const bool controlAbove = control.min.y + control.max.y > seen.min.y + seen.max.y;
                // Screen y grows upwards, so the line goes below a control whose middle is higher,
                // and otherwise above it.
                shift.y += controlAbove ? control.min.y - gap - seen.max.y : control.max.y + gap - seen.min.y;
            }
            moved = true;
        }
        if (!moved) {
            break;
        }
    }
    if (shift == Vector3()) {
        return;
    }
    Transform& canvas = *parentCanvas->GetTransform();
    const Vector3 at = camera->WorldToScreen(canvas.Position());
    canvas.SetPosition(camera->ScreenToWorld(at + shift));
}

void DialogBalloon::ScheduleFit() {
    // `FitToText` is virtual, so the delayed call reaches an override, such as the empty one of
    // the attention balloon.
    CallLater(kFitDelay, {this, &DialogBalloon::FitToText});
}

float DialogBalloon::WantedWidth() {
    // Read on first need and then kept, so a later change of `maxWidth` does not reach this
    // balloon. A width set by `OverrideDefaultWidth` takes its place.
    if (!_ww) {
        _ww = BalloonManager::Instance()->Parameters()->maxWidth;
    }
    return *_ww;
}

void DialogBalloon::ApplyWantedWidth() {
    if (sizeFitter) {
        sizeFitter->SetSizeDelta({WantedWidth(), sizeFitter->SizeDelta().y});
    }
}

void DialogBalloon::OverrideDefaultWidth(float width) {
    _ww = width;
    ApplyWantedWidth();
}

void DialogBalloon::SetText(const std::string& text) {
    dialogText->SetText(text);
    FitToText();
}

void DialogBalloon::FitToText() {
    const bool exclaims = IsExclamation(dialogText->Text());
    // The font size has to be set before the rebuild, as the measuring below reads the new layout.
    if (exclaims) {
        dialogText->SetFontSize(kExclamationFontSize);
    }
    Layout::Rebuild(sizeFitter);
    const Vector2 room = textRect->Size();
    // With label and fitter both 300 wide and text that ends at 180, this is 30 + 150 = 180. In a
    // room of 300 the fitter then moves right by 60, which centres text that starts at the left
    // edge.
    const float width = std::min(RightEdgeOf(*dialogText) + sizeFitter->Size().x / 2, room.x);
    sizeFitter->SetAnchoredPosition(Vector2((room.x - width) / 2, sizeFitter->AnchoredPosition().y) +
                                    TextOffset());
    balloonRect->SetSizeDelta(Vector2(exclaims ? kExclamationWidth : width, room.y) + balloonMargins);
    RecenterOnPointer();
}

void DialogBalloon::SetPointer(const BalloonPointer& pointer) {
    if (!pointerImage) {
        return;
    }
    _pointer = pointer;
    const MinMaxRange& centered = BalloonManager::Instance()->Parameters()->minMaxCenterPointerOffset;
    // Both ends of the range count as centred: for -0.2 to 0.2, an offset of 0.2 keeps the centre
    // sprite, -0.5 takes the right one and 0.5 the left.
    if (bubbleOffset < centered.rangeStart) {
        pointerImage->SetSprite(pointer.rightSprite);
    } else {
        pointerImage->SetSprite(bubbleOffset > centered.rangeEnd ? pointer.leftSprite : pointer.centerSprite);
    }
    // Comes after the choice of sprite, since the size is taken from the sprite now set.
    pointerImage->SetNativeSize();
    RecenterOnPointer();
}

// Moves the pointer but does not choose its sprite again; `SetPointer` does that from the offset
// held when it is called.
void DialogBalloon::SetOffset(float offset) {
    bubbleOffset = offset;
    RecenterOnPointer();
}

float DialogBalloon::PointerX(float bubbleWidth) const {
    // The room is not mirrored in a right-to-left language, so the bubble keeps its side of the speaker: the
    // mirroring of its pointer's place is undone, and the tail's picture, which is never mirrored, leans the
    // way that the offset says.
    const bool mirrored = pointerImage && pointerImage->GetRect()->IsMirrored();
    // An offset of 0.5 in a bubble 200 wide gives 50, or -50 when mirrored.
    return (mirrored ? -bubbleOffset : bubbleOffset) * bubbleWidth / 2;
}

void DialogBalloon::RecenterOnPointer() {
    const Vector2 bubble = balloonRect ? balloonRect->Size() : Vector2();
    // A bubble without width has not been fitted yet, and the pivot below divides by that width.
    if (!pointerImage || bubble.x <= 0) {
        return;
    }
    RectTransform& pointer = *pointerImage->GetRect();
    const float pointerX = PointerX(bubble.x);
    pointer.SetAnchoredPosition({pointerX, pointer.AnchoredPosition().y});
    parentCanvas->GetRect()->SetPivot({0.5f, 0});
    GetRect()->SetSizeDelta({bubble.x, GetPointerHeight() + bubble.y});
    // Turns the pointer's place into a share of the width: 50 in a bubble of 200 gives 0.75. With
    // a vertical pivot of 0, the balloon stands on the pointer's tip.
    GetRect()->SetPivot({pointerX / bubble.x + 0.5f, 0});
}

// The text is inside the canvas, so its own turn cancels the canvas's and it stays upright while
// bubble and pointer hang down.
void DialogBalloon::Flip() {
    TurnOver(*parentCanvas->GetTransform());
    TurnOver(*textRect);
}

void PhoneDialogBalloon::SetCharacterSpriteAndName(Ref<Sprite> sprite, const std::string& characterName) {
    characterImage->SetSprite(std::move(sprite));
    characterNameText->SetText(characterName);
}

// Takes the hour as finished text; nothing is formatted here.
void PhoneDialogBalloon::SetTimeText(const std::string& text) {
    hourText->SetText(text);
}
