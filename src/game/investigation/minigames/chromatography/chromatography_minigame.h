#pragma once

#include "engine/ui/pointer_events.h"
#include "game/investigation/minigames/shared/minigame_clone_character.h"

namespace engine {
class Selectable;
}
class Chromatography_Slot;
class Chromatography_Tile;

/// Samples, and what each one gives on the paper: `resultTiles[i]` is the result of `tiles[i]`.
class Chromatography_TilesSet : public Asset {
public:
    static void Describe(Type<Chromatography_TilesSet>& type);

    std::vector<Ref<Sprite>> tiles;
    std::vector<Ref<Sprite>> resultTiles;
};

/// The set to draw from, and how many samples lie in the row.
class ChromatographyMinigamePreset : public MiniGamePreset {
public:
    static constexpr int kFewestTiles = 3;
    static constexpr int kMostTiles = 6;

    static void Describe(Type<ChromatographyMinigamePreset>& type);

    /// Why the preset cannot be played; empty if it can.
    std::string Fault() const;

    Ref<Chromatography_TilesSet> tileSet;
    int tilesAmount = kMostTiles;  ///< Samples shown, 3 to 6.
};

/// Samples dragged onto the results that they give: three right drops win.
class ChromatographyMinigameWindow : public Minigame_CloneCharacter {
public:
    static void Describe(Type<ChromatographyMinigameWindow>& type);

    const TypeInfo& PresetType() const override;
    void InitMiniGameWindow(const Ref<MiniGame>& owner, const Ref<Customer>& customer,
                            const Ref<MiniGamePreset>& preset) override;
    void OnSuccess(const Ref<Transform>& tile);

    bool Success() const { return success; }
    int Progress() const { return progress; }
    const std::vector<Ref<Chromatography_Tile>>& Tiles() const { return tiles; }
    const std::vector<Ref<Chromatography_Slot>>& Slots() const { return tileSlots; }

protected:
    std::string UnwinnablePreset(const MiniGamePreset& preset) const override;

private:
    Ref<ChromatographyMinigamePreset> currentPreset;
    std::vector<Ref<Chromatography_Tile>> tiles;  ///< Six, each in a holder of its own, in a row.
    std::vector<Ref<Image>> tilesResultImages;    ///< Three.
    std::vector<Ref<Chromatography_Slot>> tileSlots;
    int progress = 0;
    bool success = false;
};

/// Where a sample goes: under the result that it gives.
class Chromatography_Slot : public Component {
public:
    static void Describe(Type<Chromatography_Slot>& type);

    Ref<Sprite> correctTile;
    bool taken = false;
};

/// A sample, dragged from its place in the row; it snaps to a slot that the finger comes near.
class Chromatography_Tile : public Component, public DragHandler {
public:
    static constexpr float kSnapDistance = 0.6f;  ///< World units.

    static void Describe(Type<Chromatography_Tile>& type);

    void Init(const Ref<ChromatographyMinigameWindow>& window);
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool HasDragThreshold() const override { return false; }

    const Ref<Sprite>& Sample() const;
    const Ref<Chromatography_Slot>& CorrectSlot() const { return correctSlot; }
    bool IsSuccess() const { return success; }
    void SwitchOff();

protected:
    void OnEnable() override;

private:
    static Vector3 PointerInWorld(const PointerEvent& event);

    Ref<Transform> origin;
    Ref<Image> image;
    Ref<Animator> animator;
    Ref<Selectable> vraxButton;
    Ref<ChromatographyMinigameWindow> context;
    std::vector<Ref<Chromatography_Slot>> slots;
    Ref<Chromatography_Slot> correctSlot;
    Ref<Chromatography_Slot> currentSlot;
    bool correct = false;
    bool incorrect = false;
    bool success = false;
    bool snapped = false;
    Ref<SceneObject> checkMark;
};

class ChromatographyMinigameState : public BaseMinigameState<ChromatographyMinigameWindow> {};
class ChromatographyPlayState : public MinigamePlayStateOf<ChromatographyMinigameState> {};
class ChromatographyVictoryState : public MinigameVictoryStateOf<ChromatographyMinigameState> {};
