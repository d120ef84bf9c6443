#pragma once

#include "engine/animation/animator.h"
#include "framework/services/windows/popup_base_window.h"
#include "game/investigation/minigames/hud/minigame_tutorial.h"
#include "game/investigation/minigames/mini_game.h"
#include "game/investigation/minigames/mini_game_preset.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Sprite;
}  // namespace engine
class Character;
class Customer;
class Level;
class MiniGameTopBar_UI;
class MiniGameWindow;

/// Code on a state of a minigame's gameplay controller; the window makes itself its context at set-up.
class MiniGameStateBase : public StateBehaviour {
public:
    virtual void SetContext(const Ref<MiniGameWindow>& window) = 0;
};

/// The state of a minigame of window kind `TWindow`.
template <class TWindow>
class BaseMinigameState : public MiniGameStateBase {
public:
    void SetContext(const Ref<MiniGameWindow>& window) override { _context = window.template As<TWindow>(); }

protected:
    Ref<TWindow> _context;
};

/// The play state of a minigame whose state kind is `TState`: its victory holds the countdown and fires
/// "victory" on the controller.
template <class TState>
class MinigamePlayStateOf : public TState {
public:
    void TriggerVictory(const Ref<Animator>& animator);
};

/// Entered at victory: the window gives its feedback, and the run ends when the state is left.
template <class TState>
class MinigameVictoryStateOf : public TState {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;
};

/// The pop-up of a minigame: the set-up from a preset, the countdown in the top bar, the hearts that the time
/// left is worth, the tutorial run, the feedback of moves, and the end of a run. A kind of minigame supplies
/// its preset kind, its puzzle and its rules, and reports moves and victory through the operations below.
class MiniGameWindow : public PopupBaseWindow {
public:
    /// The presets of one level.
    struct LevelPresets {
        static void Describe(Type<LevelPresets>& type);

        Ref<Level> level;
        std::vector<Ref<MiniGamePreset>> presets;
    };

    static constexpr AnimatorId kCorrect = "correct";
    static constexpr AnimatorId kIncorrect = "incorrect";
    static constexpr AnimatorId kVictory = "victory";

    static void Describe(Type<MiniGameWindow>& type);

    using PopupBaseWindow::Close;
    using PopupBaseWindow::Open;
    void Open() override;
    void Close() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosed() override;

    /// The kind of preset that it plays.
    virtual const TypeInfo& PresetType() const = 0;
    virtual void InitMiniGameWindow(const Ref<MiniGame>& owner, const Ref<Customer>& customer,
                                    const Ref<MiniGamePreset>& preset) = 0;
    /// Called by result slots when they have shown what was found.
    virtual void CheckIfCompleted() {}
    virtual void UpdateTimeLeft(int milliseconds);
    /// Ends the run. The first call of a window with `manualQuit` only shows the close button.
    virtual void OnGameFinished(bool viaCheat);
    /// The goal is reached: victory feedback, once a run.
    virtual void OnGameCompleted();
    virtual void OnGameFailed(int score);
    virtual void OnGameCorrect();
    virtual void OnGameCorrect(const Ref<Transform>& vfxPosition, const std::string& vfxName, bool playSound);
    virtual void OnGameIncorrect();
    /// A wrong move that costs a share of the countdown, but not in the tutorial.
    void LooseTime(float ratio);
    /// Ends the run with no hearts, whatever the time left: the player left a tutorial.
    void AbandonRun();
    void StopUpdate() { stopUpdate = true; }
    void UpdateTopBar();
    /// Unless the template has one, or wants none: the set-up's, and an inactive copy's laid out ahead.
    void CreateTopBar();

    /// Walks the presets of the current level, for `Run` without a preset. Empty, with the error logged, when
    /// the window has none that fits.
    template <class TPreset>
    Ref<TPreset> SelectPreset() {
        return SelectPresetOfType(TypeOf<TPreset>()).template As<TPreset>();
    }

    bool IsInTutorial();
    const Ref<Animator>& GameplayAnimator() const { return gameplayAnimator; }
    const Ref<MiniGame>& GetOwner() const { return owner; }
    const Ref<Customer>& GetCustomer() const { return _customer; }
    const Ref<MiniGameTopBar_UI>& TopBar() const { return topBar; }
    int GetTimeLeft() const { return timeLeft; }
    int GetTimeSpent() const { return timeSpent; }
    int GameDuration() const { return gameDuration; }
    const std::vector<int>& HeartsTimes() const { return heartsTimes; }
    MiniGamePreset::eMiniGameDifficulty GetPresetDifficulty() const { return selectedPresetDifficulty; }
    bool IsTutorialFlagged() const { return isTutorial; }
    bool DisableTimer() const { return disableTimer; }
    bool ManualQuit() const { return manualQuit; }
    bool Completed() const { return completed; }
    /// The run has ended, or is draining its challenge score: moves no longer count.
    bool HasFinished() const { return finished; }
    bool IsStopped() const { return stopUpdate; }
    const std::vector<LevelPresets>& GetLevelPresets() const { return levelPresets; }
    const Ref<MiniGamePreset>& TutorialPreset() const { return tutorialPreset; }
    void SetTutorialText(std::string key) { tutorialInfo.text = std::move(key); }
    void SetNodeSprite(const Ref<Sprite>& sprite);

    /// A copy of a figure to stand in the window.
    static Ref<Character> Clone(const Ref<Character>& character, const Ref<Transform>& parent = {});
    static Ref<Character> Clone(const Ref<Character>& character, TimedAnimation animation,
                                bool cleanFacialExpression, const Ref<Transform>& parent = {});
    /// Gives `object` and all below it the layer of `root`, and puts it there.
    static void PutIn3DScene(const Ref<Transform>& root, const Ref<Transform>& object);

    // Debug commands.
    static void FinishMiniGame();
    static void MoreTimeForMinigame();
    static std::string MoreTimeDisplay();
    static void ToggleForceMinigameTuto();
    static bool ForceMinigameTuto() { return forceMinigameTuto; }
    static bool MoreTimeForMinigames() { return moreTimeForMinigames; }

    /// Logs an error for each fault of its content; `checkcontent` calls it.
    void SanityCheck();

protected:
    /// The set-up that every kind's `InitMiniGameWindow` starts with. Returns the preset of this run, empty
    /// if there is none, in which case the run is lost as soon as the window has opened.
    template <class TPreset, class TState = MiniGameStateBase>
    Ref<TPreset> BaseInit(const Ref<MiniGame>& minigame, const Ref<Customer>& customer,
                          const Ref<MiniGamePreset>& preset) {
        const Ref<MiniGamePreset> chosen = BaseInitWith(minigame, customer, preset, TypeOf<TPreset>());
        for (const std::shared_ptr<MiniGameStateBase>& state : GameplayStates()) {
            if (std::dynamic_pointer_cast<TState>(state)) {
                state->SetContext(this);
            }
        }
        return chosen.template As<TPreset>();
    }

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    virtual void OverrideAnimatedProperties();
    /// For content that cannot be played: the run is lost as soon as the window has opened.
    void LoseWhenOpened();
    /// The faults of a preset that would make a run impossible to win; empty if there is none.
    virtual std::string UnwinnablePreset(const MiniGamePreset& /*preset*/) const { return {}; }

    Ref<MiniGame> owner;
    bool isTutorial = false;
    Ref<Animator> gameplayAnimator;
    bool animatedFeedbacks = false;
    Ref<MiniGameTopBar_UI> topBar;
    bool useTopBar = true;
    Ref<RectTransform> topBarParent;
    Ref<MiniGameTopBar_UI> topBarTemplateOverride;
    bool disableTimer = false;
    std::vector<LevelPresets> levelPresets;
    int gameDuration = 0;  ///< Milliseconds.
    std::vector<int> heartsTimes;
    Ref<MiniGamePreset> tutorialPreset;
    Ref<Transform> tutorialPosition;
    Ref<MinigameTutorial> tutorialTemplate;
    MinigameTutorial::MinigameTutorialInfo tutorialInfo;
    bool mouseAndFingerControls = false;
    Ref<Customer> _customer;
    int timeLeft = 0;   ///< Milliseconds.
    int timeSpent = 0;  ///< Milliseconds, penalties included.
    MiniGamePreset::eMiniGameDifficulty selectedPresetDifficulty = MiniGamePreset::eMiniGameDifficulty::easy;
    Ref<CanvasGroup> tutoCanvasGroup;
    Ref<CanvasGroup> backgroundCanvasGroup;
    bool manualQuit = false;
    Ref<Sprite> nodeSprite;
    bool forceOpenProperties = false;
    bool stopUpdate = false;
    bool completed = false;

private:
    Ref<MiniGamePreset> BaseInitWith(const Ref<MiniGame>& minigame, const Ref<Customer>& customer,
                                     const Ref<MiniGamePreset>& preset, const TypeInfo& kind);
    Ref<MiniGamePreset> SelectPresetOfType(const TypeInfo& kind);
    std::vector<std::shared_ptr<MiniGameStateBase>> GameplayStates() const;
    Routine WaitForTuto();
    void FetchTutorialStatus();
    Routine FillScore();
    Routine LoseAtOpening();
    void EndRun();
    void GiveHearts();
    void OnClearLevel();
    void PlaySound(const Ref<class SFX>& sound) const;

    Ref<Transform> tutorialPanel;  ///< The panel or overlay shown for the tutorial, if any.
    bool finished = false;         ///< Past the `manualQuit` step of `OnGameFinished`, until the next set-up.
    bool wasTutorialRun = false;   ///< The run that is closing was a tutorial run.
    RoutineHandle draining;

    static inline bool forceMinigameTuto = false;
    static inline bool moreTimeForMinigames = false;
};

template <class TState>
void MinigamePlayStateOf<TState>::TriggerVictory(const Ref<Animator>& animator) {
    if (this->_context) {
        this->_context->StopUpdate();
    }
    animator->SetTrigger(MiniGameWindow::kVictory);
}

template <class TState>
void MinigameVictoryStateOf<TState>::OnStateEnter(const Ref<Animator>& /*animator*/,
                                                  const AnimatorStateInfo& /*state*/) {
    if (this->_context) {
        this->_context->OnGameCompleted();
    }
}

template <class TState>
void MinigameVictoryStateOf<TState>::OnStateExit(const Ref<Animator>& /*animator*/,
                                                 const AnimatorStateInfo& /*state*/) {
    if (this->_context) {
        this->_context->OnGameFinished(false);
    }
}
