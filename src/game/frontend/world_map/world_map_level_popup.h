#pragma once

#include "framework/services/windows/popup_base_window.h"
#include "game/floor/score/score_system.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine
class ScoreBar_WorldMap;

/// Presents a level with its best result, and starts it.
class WorldMapLevelPopup : public PopupBaseWindow {
public:
    struct SpriteForLocation {
        static void Describe(Type<SpriteForLocation>& type);

        Ref<Sprite> sprite;
        std::string locationName;  ///< The location's asset name.
    };

    static void Describe(Type<WorldMapLevelPopup>& type);

    void InitWithLevel(const Ref<Level>& shown, const std::optional<LevelResult>& result, bool isLocked);
    void OnPlayButtonPressed();
    void PlayOnClosedSFX() override;
    void OnClosing() override;

protected:
    void OnDestroy() override;
    virtual void InitInfos(const Ref<Level>& shown);

    Ref<Label> levelNumberText;
    Ref<Label> levelTitleText;
    Ref<Image> locationImage;

private:
    Routine SuicideIfForbidden();

    Ref<SceneObject> foundMouse;
    Ref<SceneObject> challengeCompleted;
    Ref<SceneObject> objectiveSlot;  ///< The greyed diamond under the badge; hidden where the goal wins none.
    Ref<SceneObject> badgeSlots;     ///< Where both badges light; a challenge has neither mouse nor goal.
    Ref<Label> objectiveDescriptionText;
    Ref<SceneObject> bestScore;  ///< The best score's line over the bar; hidden for a level never played.
    Ref<ScoreBar_WorldMap> scoreBar;
    std::vector<SpriteForLocation> spriteForLocations;
    /// A challenge's own picture, by the challenge level's asset name (in `locationName`).
    std::vector<SpriteForLocation> spriteForChallenges;
    bool leavingWorldMap = false;
    Ref<Level> level;
};

class WorldMapChallengePopup : public WorldMapLevelPopup {};

/// Takes its title and picture from the level's number, not from its location.
class WorldMapInterrogationPopup : public WorldMapLevelPopup {
public:
    struct SpriteForLevelNumber {
        static void Describe(Type<SpriteForLevelNumber>& type);

        int levelNumber = 0;
        Ref<Sprite> sprite;
        std::string locationName;  ///< A text key.
    };

    static void Describe(Type<WorldMapInterrogationPopup>& type);

protected:
    void InitInfos(const Ref<Level>& shown) override;

private:
    std::vector<SpriteForLevelNumber> spriteForLevelNumbers;
};
