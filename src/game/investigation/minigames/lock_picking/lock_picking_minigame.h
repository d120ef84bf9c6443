#pragma once

#include "engine/ui/pointer_events.h"
#include "game/investigation/minigames/mini_game_window.h"
#include "game/investigation/minigames/shared/minigame_element_to_find_and_fill.h"

class LockPicking_Slot;

/// How many of the lock's slots are in play.
class LockPickingMinigamePreset : public MiniGamePreset {
public:
    static void Describe(Type<LockPickingMinigamePreset>& type);

    int nbSlot = 0;
};

/// A lock whose pick the player turns by dragging, and must hold on the one good slot.
class LockPickingMinigameWindow : public MiniGameWindow {
public:
    static void Describe(Type<LockPickingMinigameWindow>& type);

    LockPickingMinigameWindow() { useTopBar = true; }

    const TypeInfo& PresetType() const override;
    void InitMiniGameWindow(const Ref<MiniGame>& owner, const Ref<Customer>& customer,
                            const Ref<MiniGamePreset>& preset) override;
    void OnGameIncorrect() override;

    const std::vector<Ref<LockPicking_Slot>>& Slots() const { return slots; }
    const Ref<LockPickingMinigamePreset>& CurrentPreset() const { return currentPreset; }

protected:
    std::string UnwinnablePreset(const MiniGamePreset& preset) const override;

private:
    Ref<LockPickingMinigamePreset> currentPreset;
    std::vector<Ref<LockPicking_Slot>> slots;  ///< In the order in which they are switched off.
};

/// The pick, which turns about its pivot as it is dragged and keeps the grip it was taken with.
class LockPicking_Pick : public Component, public DragHandler {
public:
    static void Describe(Type<LockPicking_Pick>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool HasDragThreshold() const override { return false; }

    bool Success() const { return success; }
    /// Either value hides the hint.
    void SetSuccess(bool value);
    const Ref<RectTransform>& ShadowPick() const { return shadowPick; }
    const Ref<RectTransform>& Mask() const { return mask; }

private:
    /// A point of the screen, seen through the camera of the press.
    static Vector2 InWorld(const PointerEvent& event, Vector2 screenPoint);

    Ref<RectTransform> mask;        ///< Turns; its right points where the pick does.
    Ref<RectTransform> shadowPick;  ///< Follows the mask, and is what the slots test.
    Ref<SceneObject> sign;          ///< The hint, shown while the pick rests.
    bool success = false;
    Vector2 initialDirection;
    float angleOffset = 0;  ///< Degrees.
};

/// A slot of the lock, which fills while the pick is held on it.
class LockPicking_Slot : public Minigame_ElementToFindAndFill {
public:
    static constexpr AnimatorId kSelect = "Select";

    static void Describe(Type<LockPicking_Slot>& type);

    bool CheckIfContains() override;
    void OnAnimationFinished() override;
    bool GoodOne() const { return goodOne; }

protected:
    void OnEnable() override;
    void ChronoBeforeFill() override;
    void Fill() override;
    void StopChrono() override;
    void ResetImage() override;
    void Blink() override;

private:
    void Swell();
    void Shrink();

    Ref<LockPicking_Pick> pick;
    Ref<LockPickingMinigameWindow> context;
    Ref<Transform> scaleTransform;  ///< Swells while the slot is aimed at.
    bool goodOne = false;
    bool isFilling = false;
};

/// Scatters the lock's slots around the pivot when the lock appears, leaving free the band where the pick
/// rests.
class LockPicking_SlotManager : public Component {
public:
    static constexpr int kMostDraws = 51;
    static constexpr float kSpacing = 40;  ///< Degrees between two slots, and around the resting pick.

    static void Describe(Type<LockPicking_SlotManager>& type);

    /// Degrees between `other` and the last angle drawn, the short way round.
    float AngleDistance(float other) const;
    const std::vector<float>& Angles() const { return angles; }

protected:
    void OnEnable() override;

private:
    float DrawAngle() const;

    std::vector<Ref<LockPicking_Slot>> slots;
    std::vector<float> angles;
    float angle = 0;
};

class LockPickingMinigameState : public BaseMinigameState<LockPickingMinigameWindow> {};
class LockPickingPlayState : public MinigamePlayStateOf<LockPickingMinigameState> {};
class LockPickingVictoryState : public MinigameVictoryStateOf<LockPickingMinigameState> {};
