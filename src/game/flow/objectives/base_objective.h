#pragma once

#include "game/characters/animation/timed_animation.h"
#include "game/characters/space/anchor_reference.h"
#include "game/floor/buttons/game_button.h"

namespace engine {
class Sprite;
}

class CharacterBehaviour;
class Level;
class ObjectiveGauge;

/// Something to achieve in a shift besides serving: it shows its progress on a gauge, and ends once, in
/// success or failure. A kind starts itself at `startOfShift`, unless a composite starts it.
class BaseObjective : public GameButton {
public:
    /// What the level's end does to an unfinished objective.
    enum class AtLevelEnd { DoNothing, Succeed, Fail };
    /// In this level no objective raises `objectiveEnded`, so none counts for a star.
    static constexpr int kLevelWithoutRewards = 1;
    /// Progress events fire as their percentage is crossed, or one at each report.
    enum class ProgressType { Ratio, Sequential };

    struct ProgressEvent {
        static void Describe(Type<ProgressEvent>& type);

        std::string name = "Progress Event";
        float percentage = 0;  ///< 0 to 1.
        CallbackList<> OnReachedPercentage;
    };

    static void Describe(Type<BaseObjective>& type);

    /// `level` may be empty.
    virtual void StartObjective(const Ref<Level>& level) = 0;
    /// What the hero does on it, while `workAnimation` plays.
    virtual Routine Work(Ref<CharacterBehaviour> /*character*/) { return {}; }
    /// In the world.
    virtual Vector3 MessagePosition() const;
    bool UsingCustomMessagePosition() const { return useCustomMessagePosition; }
    /// The number of steps on its gauge.
    virtual int MaxCount() const = 0;

    /// Called by a kind when it really starts. No registering context may be open.
    virtual void Initialize();
    /// `progress` is 0 to 1.
    virtual void SetProgress(float progress);
    virtual void SetGaugeProgess(float progress);
    virtual void PlaySFXProgress(float progress);
    virtual void InvokeProgressEvents(float progress);
    virtual void End(bool success);

    bool IsSuccessfull() const { return isSuccessfull; }
    void SetIsSuccessfull(bool value) { isSuccessfull = value; }
    bool IsFinished() const { return isFinished; }
    void SetIsFinished(bool value) { isFinished = value; }
    /// A text key; empty for the level's own description.
    const std::string& Description() const { return description; }
    void OverrideDescription(const std::string& key);

    static void WinNextObjective();
    /// For the debug commands: ends it with success, unless it has succeeded already.
    void WinByCheat();

    Ref<ObjectiveGauge> gauge;  ///< The template, and from `Initialize` on the window.
    Ref<Sprite> descriptionSprite;
    int scoreForObjective = 50;
    std::string successMessage;   ///< A text key.
    std::string progressMessage;  ///< A text key.
    int scoreForProgress = 0;
    int heartForProgress = 0;
    int showEndMessageDelay = 850;  ///< Milliseconds.
    bool showProgress = true;
    bool playSoundOnProgress = true;
    bool useCustomMessagePosition = false;
    bool reverseGauge = false;
    bool isPartOfComposite = false;
    Ref<Sprite> overrideBalloonSprite;
    AnchorReference vfxPoint;  ///< Where the objective panel's particle flies.
    bool canFail = false;
    Ref<BaseObjective> failTellStory;  ///< The story objective that is told when this one fails.
    float appearTime = 0;
    AtLevelEnd atLevelEnd = AtLevelEnd::DoNothing;
    TimedAnimation workAnimation;
    AnchorReference customMessagePosition;
    ProgressType progressType = ProgressType::Ratio;
    std::vector<ProgressEvent> progressEvents;

protected:
    void OnDisable() override;

private:
    void ExecuteAtLevelEnd() { End(atLevelEnd == AtLevelEnd::Succeed); }
    void InvokeRatioEvents(float progress);
    void InvokeSequentialEvent();

    float previousProgress = 0;
    bool isSuccessfull = false;
    bool isFinished = false;
    std::string description;
    size_t curSequencialEvent = 0;
};
