#pragma once

#include "engine/physics/colliders.h"
#include "game/investigation/minigames/mini_game_window.h"

class MoleculesMinigameWindow;

/// A molecule to rebuild has no puzzle data of its own: the window holds its pieces.
class MoleculesMinigamePreset : public MiniGamePreset {
public:
    static void Describe(Type<MoleculesMinigamePreset>& type);
};

/// Loose pieces of a molecule, picked by a ray from the camera through the finger and dragged onto the places
/// of their elements in the structure.
class MoleculesMinigameWindow : public MiniGameWindow {
public:
    static constexpr const char* kPieceTag = "Molecule";

    static void Describe(Type<MoleculesMinigameWindow>& type);

    MoleculesMinigameWindow() { useTopBar = true; }

    const TypeInfo& PresetType() const override;
    void InitMiniGameWindow(const Ref<MiniGame>& owner, const Ref<Customer>& customer,
                            const Ref<MiniGamePreset>& preset) override;
    /// A piece is in its place.
    void OnGameCorrect() override;
    using MiniGameWindow::OnGameCorrect;

    int MoleculesToComplete() const { return moleculesToComplete; }
    const Ref<Transform>& Dragged() const { return molecule; }

protected:
    void OnUpdate() override;

private:
    void Grab();
    void Drag();
    void Drop();
    /// Where the dragged piece is heading: the finger, within the bench, with the grab's offset.
    Vector3 DragTarget() const;
    /// Whether the dragged piece, put there, would touch a place of its element.
    bool WouldTakeItsPlace(Vector3 target) const;

    Ref<MoleculesMinigamePreset> currentPreset;
    Ray ray;
    Ref<Transform> molecule;  ///< The root of the piece being dragged.
    Ref<class Molecule> moleculeData;
    Vector3 offset;           ///< From the finger to the piece, at the grab.
    Vector3 initialPosition;  ///< Where the piece was grabbed.
    int moleculesToComplete = 0;
};

/// A piece, or through `MoleculeDestination` a place of the structure, of one element. A piece that touches a
/// place of its element takes it.
class Molecule : public Component, public TriggerHandler {
public:
    static void Describe(Type<Molecule>& type);

    void OnTriggerEnter(const Ref<Collider>& other) override;

    int elementId = 0;
    Ref<Transform> molecule;          ///< The piece's root, destroyed once placed.
    Ref<SceneObject> moleculeToShow;  ///< Shown in the structure once placed.
    Ref<SceneObject> moleculeShadow;  ///< The place's hint, hidden once placed.
    Ref<SceneObject> glow;            ///< Hidden while the piece is dragged.

protected:
    void OnEnable() override;

private:
    Ref<MoleculesMinigameWindow> moleculeWindow;
    bool placed = false;
};

/// A place in the structure, which takes the element that `elementId` names.
class MoleculeDestination : public Molecule {
public:
    static void Describe(Type<MoleculeDestination>& type);
};

class MoleculesMinigameState : public BaseMinigameState<MoleculesMinigameWindow> {};
class MoleculesPlayState : public MinigamePlayStateOf<MoleculesMinigameState> {};
class MoleculesVictoryState : public MinigameVictoryStateOf<MoleculesMinigameState> {};
