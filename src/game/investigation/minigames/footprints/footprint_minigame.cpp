/*
 * Runs a minigame in which the player picks a shoe sole and drags its outline onto a print.
 * InitMiniGameWindow deals soles to the buttons, puts the right one among them and presses a wrong
 * one to start. A press goes through OnButtonPressed, which shows the sole on `shape` and passes
 * the verdict to the ground as goodMatch. Dragging then keeps wellPlaced up to date, and letting
 * go while it is set completes the game, slides the ground to the origin and finishes.
 */
#include "game/investigation/minigames/footprints/footprint_minigame.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"

namespace {

constexpr float kSettleSeconds = 0.1f;
const Color kMatching{0, 1, 0, 1};

}  // namespace

void FootprintMinigamePreset::Describe(Type<FootprintMinigamePreset>& type) {
    type.Field("footprints", &FootprintMinigamePreset::footprints);
    type.Field("shape", &FootprintMinigamePreset::shape);
}
REGISTER_TYPE(FootprintMinigamePreset);

void FootprintMinigameWindow::FootprintMatch::Describe(Type<FootprintMatch>& type) {
    type.Field("footprint", &FootprintMatch::footprint);
    type.Field("shape", &FootprintMatch::shape);
}
REGISTER_TYPE(FootprintMinigameWindow::FootprintMatch);

void FootprintMinigameWindow::Describe(Type<FootprintMinigameWindow>& type) {
    type.Field("ground", &FootprintMinigameWindow::ground);
    type.Field("footprint", &FootprintMinigameWindow::footprint);
    type.Field("shape", &FootprintMinigameWindow::shape);
    type.Field("buttonsImage", &FootprintMinigameWindow::buttonsImage);
    type.Field("footprintMatches", &FootprintMinigameWindow::footprintMatches);
}
REGISTER_TYPE(FootprintMinigameWindow);

const TypeInfo& FootprintMinigameWindow::PresetType() const {
    return TypeOf<FootprintMinigamePreset>();
}

// Gives the first reason found why this preset could not be won with the window's buttons and
// match table, or an empty text if there is none. Three soles for four buttons give "it offers 3
// soles for 4 buttons".
std::string FootprintMinigameWindow::UnwinnablePreset(const MiniGamePreset& preset) const {
    const auto* soles = dynamic_cast<const FootprintMinigamePreset*>(&preset);
    if (!soles) {
        return {};
    }
    if (soles->footprints.size() < buttonsImage.size()) {
        return Format("it offers {} soles for {} buttons", soles->footprints.size(), buttonsImage.size());
    }
    if (buttonsImage.size() < 2) {
        return "a single button leaves no wrong sole to start with";
    }
    // Takes the first entry for the print, as CheckMatch does, so the sole a preset guarantees is
    // one that CheckMatch will accept.
    const auto match = std::ranges::find_if(footprintMatches, [&](const FootprintMatch& entry) {
        return footprint && entry.footprint == footprint->GetSprite();
    });
    if (match == footprintMatches.end() || match->shape != soles->shape) {
        return "its sure sole is not the one that made the print";
    }
    return {};
}

void FootprintMinigameWindow::InitMiniGameWindow(const Ref<MiniGame>& minigame, const Ref<Customer>& customer,
                                                 const Ref<MiniGamePreset>& preset) {
    currentPreset = BaseInit<FootprintMinigamePreset, FootprintMinigameState>(minigame, customer, preset);
    // Soles left from an earlier setup would be barred from the new draw and could keep it from
    // ending.
    spritesAssigned.clear();
    if (!currentPreset) {
        return;
    }
    // SetButtonsImages reads the right sole back from this image, so it is set first.
    shape->SetSprite(currentPreset->shape);
    if (currentPreset->footprints.size() < buttonsImage.size()) {
        LogError("Not enough sprites defined in the game preset");
        return;
    }
    // The listeners must be in place before SetButtonsImages, which makes the starting choice by
    // invoking a button's onClick.
    for (const Ref<Image>& image : buttonsImage) {
        if (const Ref<Button> button = image->GetTransform()->Parent()->Find<Button>()) {
            button->onClick.AddListener({this, [this, image] { OnButtonPressed(image); }});
        }
    }
    SetButtonsImages();
    // The starting press has already set goodMatch, and Init leaves it as it is.
    ground->Init(this);
}

bool FootprintMinigameWindow::CheckIfAlreadyAssigned(const Ref<Sprite>& sprite) const {
    return std::ranges::find(spritesAssigned, sprite) != spritesAssigned.end();
}

void FootprintMinigameWindow::SetButtonsImages() {
    const std::vector<Ref<Sprite>>& soles = currentPreset->footprints;
    for (const Ref<Image>& image : buttonsImage) {
        Ref<Sprite> drawn;
        // Redraws until the sole is new to the buttons. This ends only while an undealt sole
        // remains, so the list needs at least as many distinct soles as there are buttons.
        do {
            drawn = soles[Random().Range(0, static_cast<int>(soles.size()))];
        } while (CheckIfAlreadyAssigned(drawn));
        image->SetSprite(drawn);
        spritesAssigned.push_back(drawn);
    }
    Ref<Image> right;
    for (const Ref<Image>& image : buttonsImage) {
        if (image->GetSprite() == shape->GetSprite()) {
            right = image;
        }
    }
    // With more soles than buttons the draw can miss the right one, which then replaces the sole
    // of a random button.
    if (!right) {
        right = buttonsImage[Random().Range(0, static_cast<int>(buttonsImage.size()))];
        right->SetSprite(shape->GetSprite());
    }
    SelectButtonAtStart(right);
}

void FootprintMinigameWindow::SelectButtonAtStart(const Ref<Image>& rightImage) {
    if (buttonsImage.size() < 2) {
        return;  // There is no wrong one to start with, and the draw would never end.
    }
    Ref<Image> wrong;
    do {
        wrong = buttonsImage[Random().Range(0, static_cast<int>(buttonsImage.size()))];
    } while (wrong == rightImage);
    if (const Ref<Button> button = wrong->GetTransform()->Parent()->Find<Button>()) {
        button->onClick.Invoke();
    }
}

// The first entry for the print decides, and a print without an entry matches nothing. The
// player's choice is the override sprite; the image's own sprite stays the preset's right sole.
bool FootprintMinigameWindow::CheckMatch() const {
    for (const FootprintMatch& entry : footprintMatches) {
        if (entry.footprint == footprint->GetSprite()) {
            return entry.shape == shape->OverrideSprite();
        }
    }
    return false;
}

void FootprintMinigameWindow::OnButtonPressed(const Ref<Image>& image) {
    if (!ground || HasFinished()) {
        return;
    }
    shape->SetOverrideSprite(image->GetSprite());
    ground->goodMatch = CheckMatch();
}

void Footprint_Ground::Describe(Type<Footprint_Ground>& type) {
    type.Field("shape", &Footprint_Ground::shape);
    type.Field("footprint", &Footprint_Ground::footprint);
    type.Field("toleranceDistance", &Footprint_Ground::toleranceDistance);
    type.Method("CheckPosition", &Footprint_Ground::CheckPosition);
}
REGISTER_TYPE(Footprint_Ground);

void Footprint_Ground::Init(const Ref<FootprintMinigameWindow>& window) {
    context = window;
    wellPlaced = success = false;
    RandomPosition();
    hasInit = true;
}

// Draws again while the point is within kNearest of the origin, where the winning slide ends: (1,
// 1) is 1.41 away and is redrawn, (3, -1) is 3.16 away and stays. The farthest corner of the area,
// (4.2, -3.2), is about 5.3 out, inside kFarthest.
void Footprint_Ground::RandomPosition() {
    Vector2 place;
    do {
        place = {Random().Range(kStartArea.x, kStartArea.Max().x),
                 Random().Range(kStartArea.y, kStartArea.Max().y)};
    } while (Length(place) < kNearest);
    PlaceAt(place);
}

void Footprint_Ground::PlaceAt(Vector2 place) {
    GetTransform()->SetPosition({place, 0});
    // Held from its anchors, as every layout places it: a later layout, whenever it comes, does not move it
    // by a rounding.
    if (const Ref<RectTransform> rect = GetRect()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition());
    }
}

Vector2 Footprint_Ground::PointerInWorld(const PointerEvent& event) {
    const Ref<Camera> camera = event.pressCamera ? event.pressCamera : Camera::Main();
    return Vector2(camera->ScreenToWorld(Vector3(event.position, 0)));
}

void Footprint_Ground::OnBeginDrag(const PointerEvent& event) {
    if (!hasInit || success) {
        return;
    }
    GameEventSystem::Events().miniGameTutorialInput.Invoke();
    // Keeps the grabbed point under the finger. Grabbed at (3, 1) with the ground at (2, 1), the
    // offset is (1, 0), and moving to (4, 1) puts the ground at (3, 1).
    offset = PointerInWorld(event) - Vector2(GetTransform()->Position());
}

void Footprint_Ground::OnDrag(const PointerEvent& event) {
    if (!hasInit || success) {
        return;
    }
    const Vector2 pointer = PointerInWorld(event);
    Vector2 place = pointer - offset;
    if (Length(place) > kFarthest) {
        place = Normalized(place) * kFarthest;
    }
    PlaceAt(place);
    // Past the rim, the ground waits for the finger to come back and then follows it at once.
    if (Length(place) > kRegrip) {
        // With no offset and the pointer at (8, 0), the ground is held at (6, 0) and the offset
        // becomes (2, 0), so a pointer back at (7.5, 0) gives (5.5, 0). kRegrip lies a little
        // under kFarthest so that rounding in the clamped length cannot skip this step.
        offset = pointer - place;
    }
    Colour();
}

void Footprint_Ground::Colour() {
    if (!goodMatch) {
        shape->SetColor(Color::White());
        return;
    }
    const bool within =
        Length(Vector2(shape->GetTransform()->Position() - footprint->Position())) < toleranceDistance;
    // The colour is set only on crossing the tolerance, not on each drag event.
    if (within && !wellPlaced) {
        wellPlaced = true;
        shape->SetColor(kMatching);
    } else if (!within && wellPlaced) {
        wellPlaced = false;
        shape->SetColor(Color::White());
    }
}

void Footprint_Ground::OnEndDrag(const PointerEvent& /*event*/) {
    if (!hasInit || success) {
        return;
    }
    Release();
}

// Wins only from a good place and only once. Setting success makes the drag handlers return early,
// so a new drag cannot pull against the slide to the origin, and OnGameFinished waits until that
// slide is over.
void Footprint_Ground::Release() {
    if (!wellPlaced || !context || context->HasFinished()) {
        return;
    }
    context->OnGameCompleted();
    success = true;
    TweenPosition(GetTransform(), Vector3(), kSettleSeconds).OnComplete({this, &Footprint_Ground::Finish});
}

void Footprint_Ground::Finish() {
    if (context) {
        context->OnGameFinished(false);
    }
}

// Tests the place and wins in one call, without waiting for a drag to end. Describe registers it,
// so it can be reached by name.
void Footprint_Ground::CheckPosition() {
    if (!hasInit || success) {
        return;
    }
    if (!goodMatch) {
        shape->SetColor(Color::White());
        return;
    }
    if (Length(Vector2(shape->GetTransform()->Position() - footprint->Position())) < toleranceDistance) {
        if (!wellPlaced) {
            wellPlaced = true;
            shape->SetColor(kMatching);
        }
        Release();
    }
}

REGISTER_TYPE(FootprintMinigameState);
REGISTER_TYPE(FootprintPlayState);
REGISTER_TYPE(FootprintVictoryState);
