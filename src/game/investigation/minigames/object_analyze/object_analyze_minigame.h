#pragma once

#include "game/investigation/minigames/shared/minigame_clone_character.h"
#include "game/investigation/minigames/shared/minigame_element_to_find_and_fill.h"
#include "game/investigation/minigames/shared/minigame_moving_draggable.h"

class Minigame_Slot;
class ObjectAnalyze_MagnifyingGlass;
class ObjectAnalyze_Zoom;

/// Which of the window's setups may be searched.
class ObjectAnalyzeMinigamePreset : public MiniGamePreset {
public:
    static void Describe(Type<ObjectAnalyzeMinigamePreset>& type);

    /// One of `setups`, at random; empty if there is none.
    std::string GetASetup() const;

    std::vector<std::string> setups;  ///< Names of objects in the window.
};

/// What a found detail is: its description, and how much of the view around it its picture shows.
class ObjectAnalyze_DetailData : public Asset {
public:
    static void Describe(Type<ObjectAnalyze_DetailData>& type);

    float foundImageScaleFactor = 2.5f;
    Vector2 offset;           ///< Pixels.
    std::string description;  ///< A localization key.
};

/// An object, or a person, searched with a magnifying glass for details such as fingerprints; each one found
/// is cut from the magnified view and listed beside it with what it says.
class ObjectAnalyzeMinigameWindow : public Minigame_CloneCharacter {
public:
    static void Describe(Type<ObjectAnalyzeMinigameWindow>& type);

    const TypeInfo& PresetType() const override;
    void InitMiniGameWindow(const Ref<MiniGame>& owner, const Ref<Customer>& customer,
                            const Ref<MiniGamePreset>& preset) override;
    void CheckIfCompleted() override;

    void ValidateEvidence(const Ref<Transform>& detail);
    void IncreaseProgress(const Ref<Sprite>& sprite, const std::string& description);

    bool Success() const { return success; }
    float CompletionTime() const { return completionTime; }
    int Details() const { return details; }
    int Progress() const { return progress; }
    const Ref<ObjectAnalyze_MagnifyingGlass>& Glass() const { return magnifyingGlass; }
    const Ref<ObjectAnalyze_Zoom>& Zoom() const { return objectToAnalyzeZoom; }
    const std::vector<Ref<Minigame_Slot>>& Slots() const { return slots; }
    float RenderToTextureScale() const { return renderToTextureScale; }

private:
    Ref<ObjectAnalyzeMinigamePreset> currentPreset;
    Ref<ObjectAnalyze_MagnifyingGlass> magnifyingGlass;
    int details = 0;
    int progress = 0;
    float completionTime = 1;  ///< Seconds to fill each detail.
    bool success = false;
    Ref<ObjectAnalyze_Zoom> objectToAnalyzeZoom;
    Ref<RectTransform> objectsContainer;
    Ref<RectTransform> lens;
    Ref<Minigame_Slot> slotTemplate;
    std::vector<Ref<Minigame_Slot>> slots;
    Ref<Transform> slotsPlace;
    Ref<Transform> objectFolder;
    Ref<Sprite> alternativeNodeSprite;
    std::string coldReadingTutoDescription;
    float renderToTextureScale = 0.5f;
};

/// One setup's magnified view, which moves against the lens so that the part under it is seen enlarged.
class ObjectAnalyze_Zoom : public Component {
public:
    static void Describe(Type<ObjectAnalyze_Zoom>& type);

    const Ref<RectTransform>& ObjectToAnalyze() const { return objectToAnalyze; }
    const Ref<RectTransform>& Character() const { return character; }
    /// Where the lens must stand for a point of the view, where the view is now, to be seen under its middle:
    /// the view moves against the lens, so halfway from the lens to the point.
    Vector3 LensOver(const Vector3& point) const;

    Ref<ObjectAnalyzeMinigameWindow> context;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    Ref<Transform> lens;
    Ref<RectTransform> objectToAnalyze;  ///< Shown as it is, beside the glass.
    Ref<RectTransform> character;
    Vector3 lensStartPos;
    Vector3 startOffset;
};

/// A hidden detail of the magnified view, found by holding the glass's centre over it.
class ObjectAnalyze_Detail : public Minigame_ElementToFindAndFill {
public:
    static void Describe(Type<ObjectAnalyze_Detail>& type);

    void Init(const Ref<MiniGameWindow>& window) override;
    bool CheckIfContains() override;
    void OnAnimationFinished() override;
    /// Where its picture lies in a texture of that size, in pixels.
    Rect GetCutRect(float textureWidth, float textureHeight, float offsetX, float offsetY, float scale) const;

protected:
    void Blink() override;

private:
    /// From the search image, or from the texture that the view's camera draws.
    Ref<Sprite> CutPicture() const;
    Ref<Sprite> CutRenderedPicture() const;

    Ref<ObjectAnalyzeMinigameWindow> context;
    Ref<Transform> fingerPrint;
    Ref<RectTransform> detailFoundTemplate;
    Ref<ObjectAnalyze_DetailData> detailData;
    Ref<RectTransform> frame;
    Ref<Image> searchImage;
};

/// The glass, which follows the finger once the minigame has begun and until all is found.
class ObjectAnalyze_MagnifyingGlass : public Minigame_MovingDraggable {
public:
    static void Describe(Type<ObjectAnalyze_MagnifyingGlass>& type);

    /// Shrinks it away.
    void Disappear();
    const Ref<RectTransform>& ValidateField() const { return validateField; }
    const Ref<RectTransform>& Lens() const { return lens; }

    Ref<ObjectAnalyzeMinigameWindow> context;

protected:
    void OnEnable() override;
    bool CanMove() const override;

private:
    Routine GoToStart();

    Ref<Transform> startPos;
    Ref<RectTransform> validateField;
    Ref<RectTransform> lens;
};

/// Keeps a person shown in a setup without outline, and moving.
class ObjectAnalyze_Character : public Component {
public:
    static void Describe(Type<ObjectAnalyze_Character>& type);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<::Character> character;
};

class ObjectAnalyzeMinigameState : public BaseMinigameState<ObjectAnalyzeMinigameWindow> {};
class ObjectAnalyzePlayState : public MinigamePlayStateOf<ObjectAnalyzeMinigameState> {};
class ObjectAnalyzeVictoryState : public MinigameVictoryStateOf<ObjectAnalyzeMinigameState> {};
