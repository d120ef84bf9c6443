#pragma once

#include "engine/ui/pointer_events.h"
#include "game/investigation/minigames/mini_game_window.h"

class Footprint_Ground;

/// The soles offered, of which `shape` is sure to be one.
class FootprintMinigamePreset : public MiniGamePreset {
public:
    static void Describe(Type<FootprintMinigamePreset>& type);

    std::vector<Ref<Sprite>> footprints;  ///< Distinct, at least one for each button.
    Ref<Sprite> shape;
};

/// A footprint on the floor, matched with a shoe sole: the chosen sole's outline is dragged onto the print,
/// and released there once it turns green.
class FootprintMinigameWindow : public MiniGameWindow {
public:
    /// The sole that made a print.
    struct FootprintMatch {
        static void Describe(Type<FootprintMatch>& type);

        Ref<Sprite> footprint;
        Ref<Sprite> shape;
    };

    static void Describe(Type<FootprintMinigameWindow>& type);

    FootprintMinigameWindow() { useTopBar = true; }

    const TypeInfo& PresetType() const override;
    void InitMiniGameWindow(const Ref<MiniGame>& owner, const Ref<Customer>& customer,
                            const Ref<MiniGamePreset>& preset) override;

    void SetButtonsImages();
    bool CheckIfAlreadyAssigned(const Ref<Sprite>& sprite) const;
    void SelectButtonAtStart(const Ref<Image>& rightImage);
    bool CheckMatch() const;
    /// A sole button's tap: its sole becomes the outline.
    void OnButtonPressed(const Ref<Image>& image);

    const std::vector<Ref<Image>>& ButtonsImage() const { return buttonsImage; }
    const Ref<Image>& Shape() const { return shape; }
    const Ref<Image>& Footprint() const { return footprint; }
    const Ref<Footprint_Ground>& Ground() const { return ground; }

protected:
    std::string UnwinnablePreset(const MiniGamePreset& preset) const override;

private:
    Ref<FootprintMinigamePreset> currentPreset;
    Ref<Footprint_Ground> ground;
    Ref<Image> footprint;  ///< The print to identify.
    Ref<Image> shape;      ///< The outline of the chosen sole.
    std::vector<Ref<Image>> buttonsImage;
    std::vector<Ref<Sprite>> spritesAssigned;
    std::vector<FootprintMatch> footprintMatches;
};

/// The piece of ground that carries the chosen sole's outline, dragged within reach of the print.
class Footprint_Ground : public Component, public DragHandler {
public:
    static constexpr float kFarthest = 6;  ///< World units from the origin.
    static constexpr float kNearest = 2;
    /// Where the sheet may start, in world units: on the open floor between the how-to and the soles, under
    /// the bar, whole.
    static constexpr Rect kStartArea{-1.7f, -3.2f, 5.9f, 4.6f};
    static constexpr float kRegrip = 5.9f;

    static void Describe(Type<Footprint_Ground>& type);

    void Init(const Ref<FootprintMinigameWindow>& window);
    void RandomPosition();
    /// At a point of the world.
    void PlaceAt(Vector2 place);
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool HasDragThreshold() const override { return false; }
    void CheckPosition();

    bool goodMatch = false;
    bool WellPlaced() const { return wellPlaced; }
    bool Success() const { return success; }
    float ToleranceDistance() const { return toleranceDistance; }

private:
    static Vector2 PointerInWorld(const PointerEvent& event);
    void Colour();
    void Release();
    void Finish();

    Vector2 offset;
    Ref<Image> shape;
    Ref<Transform> footprint;
    float toleranceDistance = 0.3f;  ///< World units.
    Ref<FootprintMinigameWindow> context;
    bool wellPlaced = false;
    bool success = false;
    bool hasInit = false;
};

class FootprintMinigameState : public BaseMinigameState<FootprintMinigameWindow> {};
class FootprintPlayState : public MinigamePlayStateOf<FootprintMinigameState> {};
class FootprintVictoryState : public MinigameVictoryStateOf<FootprintMinigameState> {};
