#pragma once

#include "framework/core/saves/saved_values.h"
#include "game/floor/services/result_game.h"

class Customer;
class Luggage;
class MiniGamePreset;
class MiniGameWindow;

/// A kind of investigation minigame: the window that it opens, the saved flag of its tutorial, and the
/// outcome of its last run, for those who hear of that run.
class MiniGame : public ResultGame {
public:
    /// Called with the window just after it was set up.
    using OnRun = std::function<void(const Ref<MiniGameWindow>&)>;

    static void Describe(Type<MiniGame>& type);

    /// Opens the window and returns at once; the run ends later, through the window's events. Without a
    /// preset the window chooses one for the level.
    void Run(const Ref<Customer>& customer, bool isChallenge, const Ref<MiniGamePreset>& preset = {},
             const OnRun& onRun = {});
    void PlayFor(const Ref<Customer>& customer) override;
    int GetMaxMoodGain() const override;
    const Ref<MiniGameWindow>& GetWindow() const { return window; }

    /// Whether its tutorial is still to be shown, to the current profile.
    bool Tutorial();
    void SetTutorial(bool value);
    std::string TutorialKey() const { return "TUTORIAL_" + Name(); }

    int FinalScore() const { return finalScore; }
    void SetFinalScore(int hearts) { finalScore = hearts; }
    int ChallengeScore() const { return _c; }
    void SetChallengeScore(int hearts) { _c = hearts; }

    bool isChallenge = false;  ///< The current run belongs to a challenge level.

    // Debug commands.
    static void CheatLaunchMiniGame(std::shared_ptr<struct MiniGameLaunchParams> params);
    static void CheatLaunchMinigameWithParams(std::shared_ptr<struct MiniGameLaunchParams> params);
    static void ResetMinigameTutorial(Ref<MiniGame> minigame);
    static void LuggageMinigame(Ref<MiniGame> minigame, Ref<Luggage> luggage);

private:
    PlayerData::ProfileBool& LoadTutorialBoolean();

    Ref<MiniGameWindow> window;  ///< A template.
    std::optional<PlayerData::ProfileBool> _tutorial;
    int finalScore = 0;  ///< Hearts of the last run.
    int _c = 0;          ///< Hearts of the last challenge run.
};

/// What the debug menu launches: a minigame, and a preset or none.
struct MiniGameLaunchParams {
    Ref<MiniGame> minigame;
    Ref<MiniGamePreset> preset;
};

/// The minigames that the debug menu offers.
class MiniGameCheatList : public Asset {
public:
    static void Describe(Type<MiniGameCheatList>& type);
    /// The list last loaded; empty if none is.
    static Ref<MiniGameCheatList> Instance() { return instance; }

    std::vector<Ref<MiniGame>> games;

protected:
    void OnLoaded() override;

private:
    friend class MiniGameCheatListReference;
    static inline Ref<MiniGameCheatList> instance;
};

/// Stands in a scene so that the debug menu's list of minigames is loaded with it.
class MiniGameCheatListReference : public Component {
public:
    static void Describe(Type<MiniGameCheatListReference>& type);

protected:
    void OnEnable() override;

private:
    Ref<MiniGameCheatList> miniGameList;
};
