#pragma once

#include "game/investigation/minigames/mini_game_window.h"
#include "game/investigation/minigames/shared/minigame_element_to_find_and_fill.h"
#include "game/investigation/minigames/shared/minigame_moving_draggable.h"

/// Which of the window's setups is lit.
class UVLampMinigamePreset : public MiniGamePreset {
public:
    static void Describe(Type<UVLampMinigamePreset>& type);

    /// One of `setups`, at random; empty if there is none.
    std::string GetASetup() const;

    std::vector<std::string> setups;  ///< Names of objects in the window.
};

/// An object swept with an ultraviolet lamp: each hidden print that stays in its light ticks a box.
class UVLampMinigameWindow : public MiniGameWindow {
public:
    static void Describe(Type<UVLampMinigameWindow>& type);

    UVLampMinigameWindow() { useTopBar = true; }

    const TypeInfo& PresetType() const override;
    void InitMiniGameWindow(const Ref<MiniGame>& owner, const Ref<Customer>& customer,
                            const Ref<MiniGamePreset>& preset) override;

    void ValidateEvidence();
    void IncreaseProgress();

    const Ref<RectTransform>& LightRect() const { return lightRect; }
    float CompletionTime() const { return completionTime; }
    int Evidences() const { return evidences; }
    int Progress() const { return progress; }
    const std::vector<Ref<Animator>>& CheckBoxes() const { return checkBoxAnimators; }
    const Ref<Transform>& Setup() const { return setup; }

private:
    Ref<UVLampMinigamePreset> currentPreset;
    Ref<RectTransform> lightRect;  ///< What the light reveals.
    int evidences = 0;
    int progress = 0;
    float completionTime = 1;  ///< Seconds to fill each print.
    Ref<Animator> checkBoxTemplate;
    Ref<Transform> checkBoxPlace;
    Vector3 checkBoxOffset;  ///< World units from `checkBoxPlace` to the next box.
    std::vector<Ref<Animator>> checkBoxAnimators;
    Ref<Transform> setup;
};

/// A print that only the lamp's light shows. It stays where it was put while the light moves over it.
class UVLamp_FingerPrint : public Minigame_ElementToFindAndFill {
public:
    static void Describe(Type<UVLamp_FingerPrint>& type);

    void Init(const Ref<MiniGameWindow>& window) override;
    bool CheckIfContains() override;
    void OnAnimationFinished() override;

protected:
    void OnLateUpdate() override;
    void Blink() override;

private:
    /// Where it was put: a point of the object that held it, which layout may still move.
    Vector3 WorldHome() const;

    Vector3 pos;  ///< Where it was put, in the world.
    Ref<Transform> home;
    Vector3 homeLocal;
    Ref<UVLampMinigameWindow> context;
};

/// The lamp, which follows the finger; its light shows only while the finger is down.
class UVLamp_Lamp : public Minigame_MovingDraggable {
public:
    static void Describe(Type<UVLamp_Lamp>& type);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowLight(bool shown);

    Ref<RectTransform> lampLight;
    Ref<RectTransform> rect;
    Vector2 offset;  ///< From the lamp to its light.
};

/// The object under the lamp, drawn behind all the rest.
class UVLamp_ObjectToInspect : public Component {
public:
    static void Describe(Type<UVLamp_ObjectToInspect>& type);

protected:
    void OnEnable() override;
};

class UVLampMinigameState : public BaseMinigameState<UVLampMinigameWindow> {};
class UVLampPlayState : public MinigamePlayStateOf<UVLampMinigameState> {};
class UVLampVictoryState : public MinigameVictoryStateOf<UVLampMinigameState> {};
