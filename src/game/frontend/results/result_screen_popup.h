#pragma once

#include "framework/services/windows/popup_base_window.h"

class EndOfShiftCamera;
class Level;
class ScoreBar_Result;

/// The pop-up at the end of a shift: it decides the stars, saves the result and shows it. However it is
/// closed, it raises `resultScreenContinuePressed`. A tap on it while the score is counted ends the count.
class ResultScreenPopup : public PopupBaseWindow {
public:
    static void Describe(Type<ResultScreenPopup>& type);

    /// Once, right after the pop-up is made.
    virtual void Initialize();
    virtual void OnContinueButtonPressed();
    virtual void OnTryAgainButtonClicked();
    void OnOpened() override;
    void OnClosed() override;

    int StarsObtained() const { return starsObtained; }

protected:
    void OnUpdate() override;
    virtual Routine FillScore();
    virtual void SetupCharacter();
    /// The score has been counted, so the player has seen how the day went.
    virtual void OnTallyPlayed() {}
    /// How many stars this shift pays for that no earlier play of the day has paid.
    int NewlyPaidStars() const { return std::max(starsPaid - starsPaidBefore, 0); }

    Ref<ScoreBar_Result> scoreBar;
    int playerScore = 0;
    int bestPreviousStars = 0;
    int starsObtained = 0;
    /// A star pays once it is won, or once its points are made even where it waits for a missed objective.
    int starsPaid = 0;
    int starsPaidBefore = 0;             ///< By the earlier plays of the day.
    bool hadCompletedObjective = false;  ///< In an earlier play.

private:
    void PlayResultMusic(const Ref<Level>& level) const;
    void PlayVoice() const;

    Ref<EndOfShiftCamera> endOfShiftCamera;
    bool isTallying = false;
};

/// The result of a challenge: a diamond for each new star.
class EndOfChallengePopup : public ResultScreenPopup {
public:
    void Initialize() override;
    static void GiveDiamondToPlayerPerStar(int count);
};
