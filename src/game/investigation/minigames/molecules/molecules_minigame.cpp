/*
 * Runs a puzzle in which loose pieces are dragged onto the places that carry the same `elementId`.
 * The window follows one held piece from press to release, while the piece itself scores when its
 * trigger meets a matching place. It then reports to `OnGameCorrect`, which counts down the places
 * and ends the run at zero. Releasing a piece therefore scores nothing by itself: it only puts the
 * piece where the trigger can fire, or sends it back.
 */
#include "game/investigation/minigames/molecules/molecules_minigame.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/events/game_event_system.h"

namespace {

constexpr float kFollowShare = 0.15f;  ///< Of the way to the finger, each frame.
constexpr float kLeftmost = -5;
constexpr float kRightmost = 5;
constexpr float kLowest = -3.6f;
constexpr float kHighest = 2.7f;
constexpr float kGrabbedScale = 1.5f;
constexpr float kGrabSeconds = 0.6f;
constexpr float kReturnSeconds = 0.2f;

Vector3 PointerInWorld() {
    return Camera::Main()->ScreenToWorld(Vector3(Input::PointerPosition(), 0));
}

}  // namespace

void MoleculesMinigamePreset::Describe(Type<MoleculesMinigamePreset>&) {}
REGISTER_TYPE(MoleculesMinigamePreset);

void MoleculesMinigameWindow::Describe(Type<MoleculesMinigameWindow>&) {}
REGISTER_TYPE(MoleculesMinigameWindow);

const TypeInfo& MoleculesMinigameWindow::PresetType() const {
    return TypeOf<MoleculesMinigamePreset>();
}

void MoleculesMinigameWindow::InitMiniGameWindow(const Ref<MiniGame>& minigame, const Ref<Customer>& customer,
                                                 const Ref<MiniGamePreset>& preset) {
    currentPreset = BaseInit<MoleculesMinigamePreset, MoleculesMinigameState>(minigame, customer, preset);
    // One place for each piece.
    moleculesToComplete = static_cast<int>(FindAllOfType<Molecule>().size()) / 2;
}

void MoleculesMinigameWindow::OnGameCorrect() {
    MiniGameWindow::OnGameCorrect();
    // The scored piece is about to be destroyed, so the window lets go of it before the next drag.
    molecule = nullptr;
    --moleculesToComplete;
    if (moleculesToComplete == 0) {
        // Has to come before `OnGameFinished`, after which `OnGameCompleted` would do nothing.
        OnGameCompleted();
        OnGameFinished(false);
    }
}

void MoleculesMinigameWindow::OnUpdate() {
    // The countdown in here can end the run, so `HasFinished` is asked only afterwards.
    MiniGameWindow::OnUpdate();
    if (HasFinished() || !IsOpened()) {
        return;
    }
    if (Input::WentDown()) {
        Grab();
    }
    if (Input::IsHeld() && molecule) {
        Drag();
    }
    if (Input::WentUp() && molecule) {
        Drop();
    }
}

void MoleculesMinigameWindow::Grab() {
    ray = Camera::Main()->ScreenRay(Input::PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray);
    if (!hit || hit->collider->Owner()->Tag() != kPieceTag) {
        return;
    }
    // The collider sits two levels below the object that is moved.
    const Ref<Transform> parent = hit->collider->GetTransform()->Parent();
    molecule = parent ? parent->Parent() : nullptr;
    if (!molecule) {
        return;
    }
    GameEventSystem::Events().miniGameTutorialInput.Invoke();
    moleculeData = molecule->FindInChildren<Molecule>();
    if (moleculeData && moleculeData->glow) {
        moleculeData->glow->SetActive(false);
    }
    initialPosition = molecule->Position();
    TweenScale(molecule, kGrabbedScale, kGrabSeconds).WithEase(Ease::OutElastic);
    const Vector3 pointer = PointerInWorld();
    // Keeps the grip point under the finger. A piece at (2, 1) grabbed at (1.5, 1) gets the offset
    // (0.5, 0) and does not jump.
    offset = {Vector2(initialPosition - pointer), 0};
}

// The limits apply to the pointer, before the offset is added: a pointer at x = 7 is held at 5,
// and with an offset of 0.5 the piece heads for 5.5. The depth stays that of the grab.
Vector3 MoleculesMinigameWindow::DragTarget() const {
    Vector3 p = PointerInWorld();
    p.x = Clamp(p.x, kLeftmost, kRightmost);
    p.y = Clamp(p.y, kLowest, kHighest);
    return {Vector2(p + offset), initialPosition.z};
}

void MoleculesMinigameWindow::Drag() {
    const Vector3 p = PointerInWorld();
    WriteLog(LogLevel::Debug, Format("Pointer at {:.2f}, {:.2f}", p.x, p.y));
    const Vector3 now = molecule->Position();
    // Closes a share of the remaining gap each frame, so the piece trails the finger: of a gap of
    // 2 units it covers 0.3, then 0.255 of the 1.7 left.
    const Vector2 moved = Vector2(now) + (Vector2(DragTarget()) - Vector2(now)) * kFollowShare;
    molecule->SetPosition({moved, initialPosition.z});
}

bool MoleculesMinigameWindow::WouldTakeItsPlace(Vector3 target) const {
    const Ref<SphereCollider> piece = moleculeData ? moleculeData->Find<SphereCollider>() : nullptr;
    if (!piece) {
        return false;
    }
    // The collider's centre need not be the piece's origin, so it is shifted by the same move that
    // the piece would make.
    const Vector3 center = piece->WorldCenter() + (target - molecule->Position());
    return std::ranges::any_of(
        FindAllOfType<MoleculeDestination>(), [&](const Ref<MoleculeDestination>& place) {
            const Ref<SphereCollider> area = place->Find<SphereCollider>();
            // Two circles overlap when their centres are closer than the sum of their radii; depth
            // is ignored. Radii of 0.5 and 0.7 accept a distance of 1.0 but not 1.2.
            return place->elementId == moleculeData->elementId && area &&
                   Length(Vector2(center - area->WorldCenter())) < piece->WorldRadius() + area->WorldRadius();
        });
}

void MoleculesMinigameWindow::Drop() {
    // A grab tween still running would go on changing the scale that is reset below.
    KillTweens(molecule);
    // Let go on its place, a piece still easing after a quick drag is where the finger put it, and takes it
    // there; anywhere else it flies back.
    if (const Vector3 target = DragTarget(); WouldTakeItsPlace(target)) {
        molecule->SetPosition(target);
    } else {
        TweenPosition(molecule, initialPosition, kReturnSeconds);
    }
    if (moleculeData && moleculeData->glow) {
        moleculeData->glow->SetActive(true);
    }
    molecule->SetLocalScale(Vector3(1));
    molecule = nullptr;
}

void Molecule::Describe(Type<Molecule>& type) {
    type.Field("elementId", &Molecule::elementId);
    type.Field("molecule", &Molecule::molecule);
    type.Field("moleculeToShow", &Molecule::moleculeToShow);
    type.Field("moleculeShadow", &Molecule::moleculeShadow);
    type.Field("glow", &Molecule::glow);
}
REGISTER_TYPE(Molecule);

void Molecule::OnEnable() {
    moleculeWindow = FindOfType<MoleculesMinigameWindow>();
}

void Molecule::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<MoleculeDestination> place = other->Find<MoleculeDestination>();
    // `placed` stops a piece from counting twice. A place is a `Molecule` as well and gets this
    // call too, so it must not score for itself.
    if (placed || GetType().IsA<MoleculeDestination>() || !place || place->elementId != elementId) {
        return;
    }
    // Once the run has ended, a piece still flying back over its place stays a loose piece.
    if (moleculeWindow && moleculeWindow->HasFinished()) {
        return;
    }
    // Set before the window is told, because that call can end the run.
    placed = true;
    if (moleculeWindow) {
        moleculeWindow->OnGameCorrect();
    }
    if (moleculeToShow) {
        moleculeToShow->SetActive(true);
    }
    if (moleculeShadow) {
        moleculeShadow->SetActive(false);
    }
    if (molecule) {
        Destroy(molecule->Owner());
    }
}

void MoleculeDestination::Describe(Type<MoleculeDestination>&) {}
REGISTER_TYPE(MoleculeDestination);

REGISTER_TYPE(MoleculesMinigameState);
REGISTER_TYPE(MoleculesPlayState);
REGISTER_TYPE(MoleculesVictoryState);
