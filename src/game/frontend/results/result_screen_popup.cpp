/*
 * Settles a finished shift in Initialize, then plays it back to the player. Initialize counts the
 * stars, compares them with the stored result, hands both to the score bar and saves the merged
 * result. OnOpened then starts the count on the bar, and a voice follows it. The stored result has
 * to be read before the save, because what is new and what is still to be paid are measured
 * against it. The challenge variant runs the same steps and then pays diamonds for the newly paid
 * stars.
 */
#include "game/frontend/results/result_screen_popup.h"

#include "engine/data/describe.h"
#include "engine/device/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/ui_dispatcher.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/floor/currency/currency.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/results/end_of_shift_camera.h"
#include "game/frontend/results/score_bar_result.h"

class Customer;

namespace {

constexpr float kPauseBeforeVoice = 0.7f;  // Seconds.

// Keeps the better value of each field, so a weaker replay takes nothing away. With 3 stars and
// 500 points saved, a replay of 1 star and 700 points is stored as 3 stars and 700 points. A day
// counts as finished once it has a star, and stays so.
LevelResult Merged(LevelResult saved, const ScoreSystem& shift, int stars) {
    saved.bestScore = std::max(saved.bestScore, shift.currentScore);
    saved.starsReached = std::max(saved.starsReached, stars);
    saved.mouseFound |= shift.hasFoundMouse;
    saved.objectiveCompleted |= shift.HasCompletedObjective();
    saved.finished |= saved.starsReached != 0;
    return saved;
}

}  // namespace

void ResultScreenPopup::Describe(Type<ResultScreenPopup>& type) {
    type.Field("scoreBar", &ResultScreenPopup::scoreBar);
    type.Field("endOfShiftCamera", &ResultScreenPopup::endOfShiftCamera);
    type.Method("OnContinueButtonPressed", &ResultScreenPopup::OnContinueButtonPressed);
    type.Method("OnTryAgainButtonClicked", &ResultScreenPopup::OnTryAgainButtonClicked);
}
REGISTER_TYPE(ResultScreenPopup);
REGISTER_TYPE(EndOfChallengePopup);

void ResultScreenPopup::Initialize() {
    // Without a scheduler the members keep their defaults: nothing is saved, and NewlyPaidStars
    // gives 0.
    if (!LevelScheduler::Exists()) {
        return;
    }
    for (const Ref<Component>& customer : FindAllOfType(TypeOf<Customer>())) {
        Destroy(customer->Owner());
    }
    const Ref<Level> level = LevelScheduler::CurrentLevel();
    const Ref<ScoreSystem> shift = ScoreSystem::Instance();
    playerScore = shift->currentScore;
    scoreBar->InitWithLevel(level);
    if (!level.As<CustomerLevel>()) {
        LogError("I think we need another type of result screen for this kind of levels");
    }
    starsObtained = shift->StarsWon(level, playerScore);
    scoreBar->SetWonStars(starsObtained);

    // A level with no location is not looked up. Like a level with no stored result, it is
    // compared with a default LevelResult.
    const std::optional<LevelResult> stored =
        level->location() ? ScoreSystem::GetLevelResult(level) : std::nullopt;
    const LevelResult saved = stored.value_or(LevelResult());
    hadCompletedObjective = saved.objectiveCompleted;
    bestPreviousStars = saved.starsReached;
    // The points of an earlier play paid their stars then, whether the day was won or not, and its best score
    // is kept.
    starsPaid = std::max(starsObtained, shift->GetStarsReached());
    // If 1 star was saved but the best score is worth 2, then 2 count as paid, and a shift that
    // reaches 3 newly pays 1.
    starsPaidBefore = std::max(bestPreviousStars, ScoreSystem::StarsForScore(level, saved.bestScore));
    // Needs starsObtained and bestPreviousStars, so it cannot move above the lines that set them.
    PlayResultMusic(level);
    scoreBar->SetPreviousBestStars(bestPreviousStars);
    scoreBar->SetPaidStars(starsPaidBefore, starsPaid);

    // Saved before onResultScreen is raised, and from the copy read above, so the values for
    // earlier plays stay those from before this shift.
    ScoreSystem::SaveLevelResult(level, Merged(saved, *ScoreSystem::Instance(), starsObtained));
    GameEventSystem::Events().onResultScreen.Invoke(level);
}

void ResultScreenPopup::PlayResultMusic(const Ref<Level>& level) const {
    if (const Ref<MusicManager> music = MusicManager::Instance()) {
        const Ref<SoundParameters> sounds = SoundParameters::Instance();
        music->Play(starsObtained == 0 ? sounds->dayEndFailedMusic : sounds->dayEndSuccessMusic, true);
    }
    // Does not depend on the music manager: the event is raised even where no music can play.
    if (starsObtained > 0 && bestPreviousStars == 0) {
        GameEventSystem::Events().levelCompletedForTheFirstTime.Invoke(level);
    }
}

void ResultScreenPopup::OnOpened() {
    // Comes before the fill starts, because it gives the bar the camera that is told when the fill
    // ends.
    SetupCharacter();
    StartRoutine(FillScore());
    PopupBaseWindow::OnOpened();
}

void ResultScreenPopup::SetupCharacter() {
    if (endOfShiftCamera) {
        endOfShiftCamera->SetCharacter();
        endOfShiftCamera->ShowCharacter(true);
        endOfShiftCamera->SetCharacterAnimator(starsObtained);
        scoreBar->endOfShiftCamera = endOfShiftCamera;
    }
}

Routine ResultScreenPopup::FillScore() {
    isTallying = true;
    // Returns after the bar's short rest as well as its count, so a tap during that rest still
    // hurries it.
    co_await scoreBar->FillWithAnimation(playerScore);
    isTallying = false;
    OnTallyPlayed();
    co_await Seconds(kPauseBeforeVoice);
    PlayVoice();
}

// Anywhere on it, the buttons included, which are still asleep.
void ResultScreenPopup::OnUpdate() {
    if (isTallying && IsOpened() && Input::WentDown()) {
        const Ref<SceneObject> hit = UiHit::At(Input::PointerPosition()).object;
        // A tap on an object outside this pop-up's hierarchy leaves the count alone.
        if (hit && hit->GetTransform()->IsUnder(GetTransform())) {
            scoreBar->Hurry();
        }
    }
}

void ResultScreenPopup::PlayVoice() const {
    const std::vector<Ref<SFX>>& voices = SoundParameters::Instance()->resultVoices;
    // One star takes the first voice. No stars gives -1, and no voice plays. Three stars with only
    // two voices gives 2, which is logged and then lowered to 1, the last voice.
    const int index = starsObtained - 1;
    const int count = static_cast<int>(voices.size());
    if (index < 0 || count == 0) {
        return;
    }
    if (index >= count) {
        LogWarning(Format("Not enough voices in soundParameters for ResultScreen Popup {}/{}", index, count));
    }
    SFXSingletonPlayer::StaticPlay(voices[std::min(index, count - 1)], audioMixerGroup);
}

void ResultScreenPopup::OnContinueButtonPressed() {
    if (SFXSingletonPlayer::HasInstance()) {
        SFXSingletonPlayer::Instance()->StopAll();
    }
    if (const Ref<MusicManager> music = MusicManager::Instance()) {
        music->Stop(true);
    }
    Close();
}

void ResultScreenPopup::OnTryAgainButtonClicked() {
    // The restart is handed to Close instead of being called here, so this button also goes
    // through closing the pop-up.
    Close(LevelScheduler::RestartLevel);
    GameEventSystem::Events().pauseMenuAlpha.Invoke(0);
}

void ResultScreenPopup::OnClosed() {
    PopupBaseWindow::OnClosed();
    GameEventSystem::Events().resultScreenContinuePressed.Invoke();
}

void EndOfChallengePopup::Initialize() {
    // Lives until the function returns, so the saved result and the diamonds earned for it fall
    // within one transaction.
    const Preferences::Transaction together;
    ResultScreenPopup::Initialize();
    // Has to follow the base call, which works out the paid stars and lets the bar read the
    // diamond total before this adds to it.
    GiveDiamondToPlayerPerStar(NewlyPaidStars());
}

void EndOfChallengePopup::GiveDiamondToPlayerPerStar(int count) {
    if (count > 0) {
        Currency::Earn(eCurrency::diamond, count);
    }
}
