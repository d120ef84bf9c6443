/*
 * Sets up the room and the figure that the character and balloon tests share. The constructor
 * writes the clips and the template as content, loads the managers and the floor, lays out the
 * room and only then builds the figure, since each step uses what the earlier ones left. Derived
 * fixtures find `figure` and `walker` ready and read the results through the small helpers at the
 * end.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/character.h"
#include "game/characters/cinematic_character.h"
#include "game/characters/states/idle_state.h"
#include "game/characters/states/move_to_state.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "space/room_test.h"

/// An actor that also takes ordinary walks.
class PlainWalker : public CinematicCharacter {
protected:
    void OnEnable() override {
        CinematicCharacter::OnEnable();
        AddState<MoveToState>();
    }
};

/// A room with a table in the middle of its floor, and a bare figure at the origin whose clips move "Arm".
class FigureTest : public RoomTest {
protected:
    FigureTest() {
        // Each clip leaves the arm at an x of its own: 0 for idle, -1 and 1 for the serving ones,
        // and 0 to 8 over two seconds for "reach". Idle also holds shapes 8, 13 and 14 at zero, so
        // blinking and speaking have to show over a playing clip.
        WriteContent("test/clips.asset.json", R"({"$assets": {
            "idle": {"$class": "AnimationClip", "loop": true, "length": 1,
                     "keys": {"Arm:position.x": 0, "Head:shape.8": 0, "Head:shape.13": 0, "Head:shape.14": 0}},
            "serve_LEFT": {"$class": "AnimationClip", "length": 1, "keys": {"Arm:position.x": -1}},
            "serve_right": {"$class": "AnimationClip", "length": 1, "keys": {"Arm:position.x": 1}},
            "reach": {"$class": "AnimationClip", "keys": {"Arm:position.x": [[0, 0, "linear"], [2, 8]]}}}})");
        // The child names are part of the contract: the clips' keys find "Arm" and "Head" below
        // the Model, which carries the Animator, and the Character's fields refer to children by
        // name. The head has no mesh until NewFigure gives it one.
        WriteContent("templates/test/figure.template.json", R"({"components": {"Character": {
              "characterParameters": "Parameters/CharacterParameters", "characterTransform": "Model",
              "characterAnimator": "Model", "headSkinnedMeshRenderer": "Head", "balloonAnchor": "BalloonAnchor",
              "leftHand": "Left", "rightHand": "Right"}},
            "children": [{"name": "BalloonAnchor", "position": [0, 2]}, {"name": "Model",
              "components": {"Animator": {"controller": {"$class": "AnimatorController",
                  "parameters": {"run": "bool"}, "states": {"Idle": {"clip": "test/clips:idle"}}}}},
              "children": [{"name": "Arm"}, {"name": "Left"}, {"name": "Right"},
                           {"name": "Head", "components": {"SkinnedMeshRenderer": {"material": {"shading": "Figure"}}}}]}]})");
        LoadObjects(R"([
            {"name": "Managers", "components": {"LevelScheduler": {}, "BalloonManager": {}}},
            {"name": "Ground", "components": {"NavmeshGround": {}, "NavigationSurface": {},
                "ProjectedNavmesh": {"vertices": [[-8, -5], [8, -5], [8, 4], [-8, 4]]}}},
            {"name": "Table", "components": {"ProjectedNavmesh": {"vertices": [[2, -1], [4, -1], [4, 1], [2, 1]]}}}])");
        LayOut();
        figure = NewFigure();
        walker = figure->Find<PlainWalker>();
    }

    Ref<Character> NewFigure() const {
        const auto object = Character::LoadCharacter(Assets::Load<SceneObject>("templates/test/figure"), {});
        // Kept inactive while it is put together, so that the walker's OnEnable runs only once the
        // position and the mesh are in place.
        object->SetActive(false);
        object->Add<PlainWalker>();
        object->GetTransform()->SetPosition(projection->ScreenToWorld({}));
        const auto head = Assets::Create<Mesh>();
        // Empty shapes without offsets are enough, as the tests read only weights. The indices 0
        // to 28 cover the highest one read, 14.
        head->blendShapes.resize(29);
        object->FindInChildren<SkinnedMeshRenderer>()->SetMesh(head);
        object->SetActive(true);
        return object->Find<Character>();
    }

    Vector2 Feet() const { return figure->GetTransform()->Position(); }
    // Reads the very property that the clips key as "Arm:position.x", so it must stay a local
    // position: moving the figure must not change it.
    float Arm() const { return figure->GetTransform()->FindChild("Model/Arm")->LocalPosition().x; }
    static Ref<AnimationClip> Clip(const std::string& name) {
        return Assets::Load<AnimationClip>("test/clips:" + name);
    }

    Ref<Character> figure;
    Ref<PlainWalker> walker;
};
