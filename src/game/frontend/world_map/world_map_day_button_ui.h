#pragma once

#include "engine/ui/pointer_events.h"
#include "game/floor/score/score_system.h"

namespace engine {
class Animator;
class Button;
class FontMaterial;
class Label;
class Sprite;
}  // namespace engine
class CustomerLevel;
class UnlockPopup;

/// A level on the world map: it shows the saved result, plays a new win, and unlocks after the level before
/// it. It is the grandchild of its page.
class WorldMapDayButton_UI : public QXFComponent, public PressHandler {
public:
    enum class WhenUnlocked { OpenPlayPopup, DoNothing, SendUnlockEvent, SendUnlockAndOpenPlay };

    /// Ends that many seconds of game time after `preventPopups` was last seen set.
    class CustomYield : public WaitCondition {
    public:
        explicit CustomYield(float waitTime) : waitTime(waitTime), endTime(Time::Now() + waitTime) {}

        bool keepWaiting() override;

    private:
        float waitTime;
        double endTime;
    };

    /// Ends once the map has been free (see `MapIsBusy`) for that many seconds of game time.
    class MapFreeFor : public WaitCondition {
    public:
        explicit MapFreeFor(float waitTime) : waitTime(waitTime), endTime(Time::Now() + waitTime) {}

        bool keepWaiting() override;

    private:
        float waitTime;
        double endTime;
    };

    static void Describe(Type<WorldMapDayButton_UI>& type);
    void SanityCheck() override;

    /// Opens the level's pop-up, unless one is open.
    virtual void OnButtonClicked();
    /// A locked day shakes its head at a tap.
    void OnPointerClick(const PointerEvent& event) override;
    /// Plays the unlock at once.
    virtual void UnlockLevel();
    /// Shows what the last shift has won, and saves that it was shown.
    Routine ButtonAnimation();
    /// The unlock animation calls it at its end.
    void OnUnlockFinished();
    void ShowUnlockPopup();
    void PlayUnlockAnimation();
    bool ShouldShowUnlockPopup() const { return static_cast<bool>(unlockPopupTemplate); }

    bool IsNext();
    bool CompletedAndPlayedResult();
    void SetForLockedLevel();
    void SetForUnlockedLevel(int starCount);
    int Page() const;
    WhenUnlocked ActionWhenUnlocked() const { return whenUnlocked; }
    const Ref<Level>& GetLevel() const { return level; }
    void SetLevel(Ref<Level> value) { level = std::move(value); }

    // Debug commands and their helpers.
    static void WinAllLevels();
    static void UnlockAllLevelsWith3Stars();
    static void WinLevel(Ref<CustomerLevel> wanted);
    static void UnlockLevel(Ref<CustomerLevel> wanted);
    static Ref<WorldMapDayButton_UI> GetButtonForLevel(const Ref<Level>& wanted);
    void CheatWinLevel(bool sendAnimEvent, int starCount);
    void CheatUnlock();
    Routine TestAddStars();

    /// While this lives, the map opens nothing by itself.
    static inline Ref<Object> preventPopups;
    /// The button whose unlock is playing, until its pop-up has opened: the others wait for it.
    static inline Ref<Object> unlocking;
    /// A blocker, an unlock under way or a pop-up open: an unlock waits.
    static bool MapIsBusy();

    Ref<WorldMapDayButton_UI> mustBeCompleted;
    Ref<SceneObject> unlockedButtonGroup;
    float animationDelay = 0.3f;  ///< Seconds before the win is shown.

protected:
    void OnCreate() override;
    void OnEnable() override;
    Routine Init() override;
    void OnDestroy() override;

private:
    void ShowSavedResult();
    void ShowUnplayed();
    void OnFirstResultPlayed(Ref<WorldMapDayButton_UI> won);
    Routine Unlock(float delay);
    void StartUnlockAnimator();
    /// The day opens to a tap once its padlock has gone, not while it is still drawn.
    Routine OpenWithItsPadlock();
    Routine AutoOpen();
    Routine UnlockStars(int newStars);
    Routine RevealBadge(Ref<SceneObject> badge);
    Routine PlayMouseUnlockAnimation() { return RevealBadge(mouseFound); }
    Routine PlayDiamondUnlockAnimation() { return RevealBadge(diamondFound); }
    void SaveAsShown();
    void RepairInterruptedUnlock();
    void ChangeTextColor();

    Ref<Level> level;
    Ref<Button> button;
    Ref<SceneObject> lockedButtonGroup;
    Ref<Animator> unlockAnimator;     ///< Disabled until the unlock plays.
    float starUnlockDelay = 0.5f;     ///< Seconds after each star and badge.
    float nextLevelsUnlockDelay = 0;  ///< Seconds before this button's unlock starts.
    float openPlayMenuDelay = 1.3f;   ///< Seconds before its pop-up opens by itself.
    std::vector<Ref<SceneObject>> stars;
    Ref<SceneObject> mouseFound;
    Ref<SceneObject> diamondFound;
    Ref<SceneObject> smallParticleVFX;
    Ref<SceneObject> glow;
    Ref<UnlockPopup> unlockPopupTemplate;
    std::string unlockedTitle;
    std::string unlockedMessage;
    std::string unlockedSecondMessage;
    Ref<Sprite> unlockedSprite;
    bool unlockedShowUnlocked = true;
    Ref<Label> levelNumber;
    bool dynamicTextMaterial = true;
    Ref<FontMaterial> levelNumberUnlockedMaterial;
    Ref<FontMaterial> levelNumberLockedMaterial;
    WhenUnlocked whenUnlocked = WhenUnlocked::OpenPlayPopup;
    bool isLocked = false;
    bool unlockProblemDetected = false;
    int currentStars = 0;
    std::optional<LevelResult> levelResult;
};

/// Beside a level button: puts off its unlock pop-up until the map is next shown.
class WorldmapButtonDelayedPopup : public QXFComponent {
public:
    void SetReady();

protected:
    void OnEnable() override;
};
