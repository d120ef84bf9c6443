/*
 * Runs a lock puzzle in which dragging turns a pick and a slot fills while the pick points at it.
 * The drag handlers turn the mask and copy its rotation to the shadow pick, which the slots
 * compare with their own direction. When a fill completes, Blink tells the window whether the slot
 * was right; the good one also freezes the pick, and asks the window to finish once its animation
 * has ended. The slot manager spreads the slots around the pivot when it is enabled.
 */
#include "game/investigation/minigames/lock_picking/lock_picking_minigame.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/events/game_event_system.h"

namespace {

constexpr float kAimTolerance = 0.1f;  ///< Between two unit vectors: about 5.7 degrees.
// A slot is matched by its up, not its right: turned to -90 degrees, its up lies along angle 0,
// where an unturned pick points.
constexpr float kRestingAngle = -90;   ///< Where a slot would face the resting pick.
constexpr float kSwellSeconds = 0.1f;
const Vector3 kSwollen{1.2f, 1.05f, 0};

float ZDegrees(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

}  // namespace

void LockPickingMinigamePreset::Describe(Type<LockPickingMinigamePreset>& type) {
    type.Field("nbSlot", &LockPickingMinigamePreset::nbSlot);
}
REGISTER_TYPE(LockPickingMinigamePreset);

void LockPickingMinigameWindow::Describe(Type<LockPickingMinigameWindow>& type) {
    type.Field("slots", &LockPickingMinigameWindow::slots);
}
REGISTER_TYPE(LockPickingMinigameWindow);

const TypeInfo& LockPickingMinigameWindow::PresetType() const {
    return TypeOf<LockPickingMinigamePreset>();
}

void LockPickingMinigameWindow::InitMiniGameWindow(const Ref<MiniGame>& minigame,
                                                   const Ref<Customer>& customer,
                                                   const Ref<MiniGamePreset>& preset) {
    currentPreset = BaseInit<LockPickingMinigamePreset, LockPickingMinigameState>(minigame, customer, preset);
    if (!currentPreset) {
        return;
    }
    // Slots go from the end of the list: with 5 slots and nbSlot 3, extra is 2 and indices 4 and 3
    // are switched off. With nbSlot at or above the list's size the loop does nothing. Reordering
    // the list changes which slots stay in play.
    const int extra = static_cast<int>(slots.size()) - currentPreset->nbSlot;
    for (int i = 0; i < extra; ++i) {
        if (const Ref<LockPicking_Slot>& slot = slots[slots.size() - 1 - i]) {
            slot->Owner()->SetActive(false);
        }
    }
}

void LockPickingMinigameWindow::OnGameIncorrect() {
    MiniGameWindow::OnGameIncorrect();
    if (gameplayAnimator) {
        gameplayAnimator->SetTrigger("Mistake");
    }
}

// Only the leading slots count, since InitMiniGameWindow switches off the trailing ones. The text
// is the reason that the preset cannot be won; a preset of another kind, or one good slot in play,
// gives none.
std::string LockPickingMinigameWindow::UnwinnablePreset(const MiniGamePreset& preset) const {
    const auto* lock = dynamic_cast<const LockPickingMinigamePreset*>(&preset);
    if (!lock) {
        return {};
    }
    const int inPlay = std::min(lock->nbSlot, static_cast<int>(slots.size()));
    for (int i = 0; i < inPlay; ++i) {
        if (slots[i] && slots[i]->GoodOne()) {
            return {};
        }
    }
    return Format("none of its first {} slots opens the lock", lock->nbSlot);
}

void LockPicking_Pick::Describe(Type<LockPicking_Pick>& type) {
    type.Field("mask", &LockPicking_Pick::mask);
    type.Field("shadowPick", &LockPicking_Pick::shadowPick);
    type.Field("sign", &LockPicking_Pick::sign);
}
REGISTER_TYPE(LockPicking_Pick);

Vector2 LockPicking_Pick::InWorld(const PointerEvent& event, Vector2 screenPoint) {
    const Ref<Camera> camera = event.pressCamera ? event.pressCamera : Camera::Main();
    return Vector2(camera->ScreenToWorld(Vector3(screenPoint, 0)));
}

void LockPicking_Pick::SetSuccess(bool value) {
    success = value;
    if (sign) {
        sign->SetActive(false);
    }
}

void LockPicking_Pick::OnBeginDrag(const PointerEvent& event) {
    if (success) {
        return;
    }
    GameEventSystem::Events().miniGameTutorialInput.Invoke();
    if (sign) {
        sign->SetActive(false);
    }
    // A drag begins in the first frame in which the pointer has moved from where it was pressed, and that
    // first move can be long on a slow frame or a mouse that jumps: the grip is taken where the press landed,
    // so that the move turns the pick.
    initialDirection = InWorld(event, event.pressPosition) - Vector2(mask->Position());
    const Vector2 right(mask->Right());
    const float lengths = Length(right) * Length(initialDirection);
    // A press on the pivot itself has no direction and would mean dividing by zero, so the grip
    // then counts as straight along the pick.
    if (lengths < 1e-15f) {
        angleOffset = 0;
    } else {
        // The arc cosine gives only the size of the angle, and the clamp keeps rounding from
        // pushing its argument out of range. The cross product gives the sign: with right (1, 0)
        // and a grip at (0, -1) the size is 90, the cross product -1, and the offset becomes -90.
        angleOffset = std::acos(Clamp(Dot(right, initialDirection) / lengths, -1.f, 1.f)) * kRadToDeg;
        if (right.x * initialDirection.y - right.y * initialDirection.x < 0) {
            angleOffset = -angleOffset;
        }
    }
    WriteLog(LogLevel::Info, Format("Pick taken {:.1f} degrees off its point", angleOffset));
}

void LockPicking_Pick::OnDrag(const PointerEvent& event) {
    if (success) {
        return;
    }
    float degrees = ZDegrees(InWorld(event, event.position) - Vector2(mask->Position()));
    if (degrees < 0) {
        degrees += 360;
    }
    // Taking off the grip keeps the pick from jumping to the pointer. With an offset of -90, a
    // pointer still at -90 counts as 270 and gives 360, the unturned pick; moved to 0, it turns
    // the pick to 90.
    mask->SetEuler({0, 0, degrees - angleOffset});
    if (shadowPick) {
        shadowPick->SetRotation(mask->Rotation());
    }
}

void LockPicking_Pick::OnEndDrag(const PointerEvent& /*event*/) {
    if (!success && sign) {
        sign->SetActive(true);
    }
}

void LockPicking_Slot::Describe(Type<LockPicking_Slot>& type) {
    type.Field("pick", &LockPicking_Slot::pick);
    type.Field("context", &LockPicking_Slot::context);
    type.Field("scaleTransform", &LockPicking_Slot::scaleTransform);
    type.Field("goodOne", &LockPicking_Slot::goodOne);
}
REGISTER_TYPE(LockPicking_Slot);

void LockPicking_Slot::OnEnable() {
    // A tumbler template does not know the lock that it is put in.
    if (!context) {
        context = FindInParents<LockPickingMinigameWindow>();
    }
    if (!pick && context) {
        pick = context->FindInChildren<LockPicking_Pick>(Search::All);
    }
    Init(context);
    fillTime = 1;
}

bool LockPicking_Slot::CheckIfContains() {
    if (!pick || !pick->ShadowPick() || (context && context->HasFinished())) {
        return false;
    }
    return Length(Normalized(GetTransform()->Up()) - Normalized(pick->ShadowPick()->Right())) < kAimTolerance;
}

// ChronoBeforeFill and Fill both come here, so the flag lets just the first call start the
// animation and the tween until Shrink clears it.
void LockPicking_Slot::Swell() {
    if (isFilling) {
        return;
    }
    isFilling = true;
    if (animator) {
        animator->SetBool(kSelect, true);
    }
    if (scaleTransform) {
        TweenScale(scaleTransform, kSwollen, kSwellSeconds);
    }
}

void LockPicking_Slot::Shrink() {
    if (animator) {
        animator->SetBool(kSelect, false);
    }
    isFilling = false;
    if (scaleTransform) {
        // A slot left within the 0.1 seconds of its swelling still has that tween running, and the
        // two would pull the scale in opposite directions.
        KillTweens(scaleTransform);
        TweenScale(scaleTransform, 1.f, kSwellSeconds);
    }
}

void LockPicking_Slot::ChronoBeforeFill() {
    Swell();
    Minigame_ElementToFindAndFill::ChronoBeforeFill();
}

void LockPicking_Slot::Fill() {
    Swell();
    Minigame_ElementToFindAndFill::Fill();
}

void LockPicking_Slot::StopChrono() {
    Shrink();
    Minigame_ElementToFindAndFill::StopChrono();
}

void LockPicking_Slot::ResetImage() {
    Shrink();
    Minigame_ElementToFindAndFill::ResetImage();
}

void LockPicking_Slot::Blink() {
    // A fill that ends after the countdown changes nothing.
    if (!context || context->HasFinished()) {
        return;
    }
    validated = true;
    if (goodOne) {
        // From here on the pick ignores drags, so it stays on the slot while the ending plays, and
        // releasing it no longer brings back the hint.
        pick->SetSuccess(true);
        context->OnGameCorrect(GetTransform(), "minigameClickParticlesPool", true);
        context->OnGameCompleted();
    } else {
        context->OnGameIncorrect();
    }
    if (animator) {
        // staysAfterCompletion is tested first, so a slot that stays gets the plain blink whether
        // it was good or wrong.
        animator->SetTrigger(staysAfterCompletion ? anim_Blink
                             : goodOne            ? anim_BlinkDisappear
                                                  : anim_WrongBlinkDisappear);
    }
}

void LockPicking_Slot::OnAnimationFinished() {
    if (goodOne && context) {
        context->OnGameFinished(false);
    }
    Minigame_ElementToFindAndFill::OnAnimationFinished();
}

void LockPicking_SlotManager::Describe(Type<LockPicking_SlotManager>&) {}
REGISTER_TYPE(LockPicking_SlotManager);

// Both angles are taken to lie between -180 and 180, so one full turn of correction is enough:
// with angle 170 and other -170, other becomes 190 and the distance is 20, not 340.
float LockPicking_SlotManager::AngleDistance(float other) const {
    if (other - angle > 180) {
        other -= 360;
    } else if (angle - other > 180) {
        other += 360;
    }
    return std::abs(other - angle);
}

float LockPicking_SlotManager::DrawAngle() const {
    float drawn = 0;
    do {
        // Draws from -130 to -50, both included, are thrown back. That band lies clear of the seam
        // at 180, so a plain difference serves here.
        drawn = static_cast<float>(Random().Range(-180, 180));
    } while (std::abs(drawn - kRestingAngle) <= kSpacing);
    return drawn;
}

void LockPicking_SlotManager::OnEnable() {
    const Ref<MiniGameWindow> window = FindInParents<MiniGameWindow>();
    slots = window ? window->FindAllInChildren<LockPicking_Slot>() : FindAllOfType<LockPicking_Slot>();
    angles.clear();
    for (const Ref<LockPicking_Slot>& slot : slots) {
        for (int draw = 1; draw <= kMostDraws; ++draw) {
            // Drawn into the member because AngleDistance measures from it. If all 51 draws are
            // too close to a taken angle, the last is kept, so a crowded lock gets slots closer
            // than 40 degrees instead of an endless loop.
            angle = DrawAngle();
            const bool spaced =
                std::ranges::none_of(angles, [&](float taken) { return AngleDistance(taken) < kSpacing; });
            if (spaced) {
                break;
            }
        }
        angles.push_back(angle);
        slot->GetTransform()->SetLocalEuler({0, 0, angle});
    }
}

REGISTER_TYPE(LockPickingMinigameState);
REGISTER_TYPE(LockPickingPlayState);
REGISTER_TYPE(LockPickingVictoryState);
