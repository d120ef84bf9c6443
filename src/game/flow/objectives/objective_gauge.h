#pragma once

#include "framework/services/windows/popup_base_window.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

class BaseObjective;

/// Shows an objective's icon, its progress as an arc, its description for a while, and at last its result.
class ObjectiveGauge : public PopupBaseWindow {
public:
    static void Describe(Type<ObjectiveGauge>& type);

    /// `description` is a text key; empty for the level's own. A gauge keeps its first objective.
    void Init(const Ref<BaseObjective>& objective, const std::string& description);
    void SoftInit(const Ref<BaseObjective>& objective);
    void SetProgress(float progress);
    void SetDescription(const std::string& key);
    void SetSprite(const Ref<Sprite>& sprite);

    void ShowDescription();
    void HideDescription();
    /// In scaled time.
    Routine ShowDescriptionForAWhile(int milliseconds);
    void LaunchShowDescriptionForAWhile() { StartRoutine(ShowDescriptionForAWhile(descriptionTime)); }
    Routine ShowResult(bool success, bool isPartOfComposite);
    void End(bool success, bool isPartOfComposite) { StartRoutine(ShowResult(success, isPartOfComposite)); }
    void PlayProgressAnimation();
    void HideIcons();
    void AllowPause(bool allowed);

    bool UnBlocable() const override;
    void OnClosed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool ShowsMission() const;
    /// Closes the window, and takes the note away for good.
    void OnLevelFinished();
    /// The note hangs from the dial, unless it would hide there a thing of the room that the HUD keeps clear
    /// of (the door, a plant, a board, a window) and would hide less in the screen's corner below, on the
    /// dial's side. It gives way to what the player works with, such as a gesture, wherever that opens.
    void PlaceNote();
    void GenerateBrackets(int count);
    void PlayProgressVFX();
    void OnPauseClicked();
    void FadeTo(int alpha);

    Ref<Label> objectiveDescription;
    std::string descriptionKey;
    Ref<Image> objectiveImage;
    Ref<Image> progressImage;
    Ref<Image> progressAdditiveImage;
    Ref<Image> resultImage;
    Ref<Sprite> successSprite;
    Ref<Sprite> failureSprite;
    float maxFillAmount = 0.845f;  ///< Of the arc at full progress. It begins as far from the other end.
    Ref<SceneObject> bracket;      ///< A divider of the arc, copied for more steps.
    int descriptionTime = 10000;   ///< Milliseconds of scaled time.
    int showResultTime = 2000;     ///< Milliseconds of level time.
    Ref<SceneObject> iconsGroup;
    Ref<SceneObject> objectiveProgressVFX;
    Ref<Transform> VFXposition;
    Ref<RectTransform> note;  ///< What holds the description, hanging from the dial.

    Ref<BaseObjective> baseObjective;
    float minFillAmount = 0;
    bool minigameOpened = false;
    bool pauseAllowed = true;
    Ref<CanvasGroup> canvasGroup;
    std::optional<Vector2> noteFromTheDial;  ///< The note's anchored place in its template.
};
