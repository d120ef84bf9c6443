/*
 * Drives the score bars, the clock and the permission to pause from the events of the level. Level
 * ready forbids pausing; the start of a CustomerLevel's shift allows it, opens the bar and lets
 * UpdateClock follow the level's progress each frame, until a time bonus or a reset stops it. A
 * pause needs both _pauseAllowed, which events switch on and off, and a level that does not forbid
 * it. For a bar replaced in mid-shift, HandOver copies the state and TakeOver replays the missed
 * handlers before putting it back.
 */
#include "game/floor/hud/game_bar_ui.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/pause/pause_menu.h"
#include "game/frontend/results/score_bar_in_game.h"
#include "platform/pause/pause_manager.h"

void GameBarUI::Describe(Type<GameBarUI>& type) {
    type.Field("scoreBar", &GameBarUI::scoreBar);
    type.Field("scoreBarGhost", &GameBarUI::scoreBarGhost);
    type.Field("clockImage", &GameBarUI::clockImage);
    type.Field("clockPointer", &GameBarUI::clockPointer);
    type.Field("clockGainedTimeFillImage", &GameBarUI::clockGainedTimeFillImage);
    type.Field("gainTimeColor", &GameBarUI::gainTimeColor);
    type.Field("looseTimeColor", &GameBarUI::looseTimeColor);
    type.Field("rewardTimeColor", &GameBarUI::rewardTimeColor);
    type.Field("onTimeBonusMessage", &GameBarUI::onTimeBonusMessage);
    type.Field("barCanvas", &GameBarUI::barCanvas);
    type.Field("blinkingAtPercentage", &GameBarUI::blinkingAtPercentage);
    type.Field("blinkSpeed", &GameBarUI::blinkSpeed);
    type.Field("blinkFactor", &GameBarUI::blinkFactor);
    type.Field("blinkColor", &GameBarUI::blinkColor);
    type.Field("normalColor", &GameBarUI::normalColor);
    type.Field("storyLevelBackground", &GameBarUI::storyLevelBackground);
    type.Field("challengeLevelBackground", &GameBarUI::challengeLevelBackground);
    type.Field("mouse", &GameBarUI::mouse);
    type.Method("OnPauseButtonPressed", &GameBarUI::OnPauseButtonPressed);
    type.Method("ResetClock", &GameBarUI::ResetClock);
    type.Method("OnEndOfShift", &GameBarUI::OnEndOfShift);
    type.Method("CloseGameUI", &GameBarUI::CloseGameUI);
}
REGISTER_TYPE(GameBarUI);

void GameBarUI::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->scoreChanged.AddListener({this, &GameBarUI::OnScoreChanged});
    events->startOfShift.AddListener({this, &GameBarUI::OnStartOfService});
    events->levelFinished.AddListener({this, &GameBarUI::OnLevelOver});
    events->levelLeft.AddListener({this, &GameBarUI::OnLevelOver});
    events->onClearLevel.AddListener({this, &GameBarUI::CloseGameUI});
    events->onClearLevel.AddListener({this, &GameBarUI::ForbidPause});
    events->mouseFound.AddListener({this, [this] { scoreBar->AnimateMouseFound(); }});
    // This class both raises and hears pauseClicked, so a request from elsewhere passes the
    // PauseAllowed test in OnPauseClicked as well.
    events->pauseClicked.AddListener({this, &GameBarUI::OnPauseClicked});
    events->OnBackButtonPressed.AddListener({this, &GameBarUI::OnPauseButtonPressed});
    events->levelReady.AddListener({this, &GameBarUI::OnLevelReady});
    events->aboutToOpenMinigame.AddListener({this, &GameBarUI::ForbidPause});
    events->miniGameClosed.AddListener({this, &GameBarUI::AllowPause});
    events->giveTimeBonus.AddListener({this, &GameBarUI::OnGiveTimeBonus});
    events->tellStoryStarted.AddListener({this, &GameBarUI::ForbidPause});
    events->tellStoryFinished.AddListener({this, &GameBarUI::AllowPause});
    // No pause before the shift starts. Enabling the bar again also drops an earlier permission.
    _pauseAllowed = false;
}

void GameBarUI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

GameBarUI::Handover GameBarUI::HandOver() const {
    const Ref<CallCustomer_UI> button = FindInChildren<CallCustomer_UI>();
    const Ref<CreateCustomer_UI> gauge = FindInChildren<CreateCustomer_UI>();
    // shiftStarted is not cleared when a level ends, so IsShown and IsClosing are what rule out a
    // bar whose level is over. The states are copied and outlive this bar; a missing child leaves
    // its defaults.
    return {
        .wasInShift = shiftStarted && IsShown() && !IsClosing(),
        .updateClock = updateClock,
        .pauseAllowed = _pauseAllowed,
        .clockFill = clockImage->FillAmount(),
        .callButton = button ? button->State() : CallCustomer_UI::ShiftState(),
        .callGauge = gauge ? gauge->State() : CreateCustomer_UI::ShiftState(),
    };
}

void GameBarUI::TakeOver(const Handover& old) {
    const Ref<Level> level = LevelScheduler::CurrentLevel();
    if (!level) {
        return;
    }
    // Needed even outside a shift, for the level's ban on pausing and its hidden score bar.
    OnLevelReady(level);
    if (!old.wasInShift) {
        return;
    }
    // Sets the clock and both flags to those of a fresh shift, so everything restored below has to
    // come after it.
    OnStartOfService(level);
    const Ref<ScoreSystem> score = ScoreSystem::Instance();
    // The score comes from ScoreSystem, which has kept count, and not from the old bar.
    scoreBar->ResumeAt(score->GetScore());
    scoreBarGhost->ResumeAt(score->GetScore());
    if (score->HasFoundMouse()) {
        scoreBar->AnimateMouseFound();
    }
    SetClockPointer(old.clockFill);
    updateClock = old.updateClock;
    // OnStartOfService has just allowed pausing. A bar replaced while a minigame forbids it must
    // go on forbidding it.
    _pauseAllowed = old.pauseAllowed;
    if (const Ref<CallCustomer_UI> button = FindInChildren<CallCustomer_UI>()) {
        button->Resume(level, old.callButton);
    }
    if (const Ref<CreateCustomer_UI> gauge = FindInChildren<CreateCustomer_UI>()) {
        gauge->Resume(level, old.callGauge);
    }
}

void GameBarUI::OnLevelReady(Ref<Level> level) {
    _pauseAllowed = false;
    // Kept apart from _pauseAllowed, so that AllowPause after a minigame or a story does not lift
    // the level's own ban.
    levelForbidPause = level->forbidPause;
    if (level->HideScoreBar && barCanvas) {
        barCanvas->SetEnabled(false);
    }
}

void GameBarUI::OnStartOfService(Ref<Level> level) {
    // In other kinds of level the bar stays unopened, its clock stopped and pausing forbidden.
    if (!level.As<CustomerLevel>()) {
        return;
    }
    _pauseAllowed = true;
    updateClock = true;
    shiftStarted = true;
    // Only a challenge changes these objects; another level leaves them as they are.
    if (level->IsChallenge()) {
        storyLevelBackground->SetActive(false);
        challengeLevelBackground->SetActive(true);
        mouse->SetActive(false);
    }
    if (!LevelScheduler::Exists()) {
        throw std::logic_error("GameBarUI created before level creation");
    }
    // Both bars must know the level before OnScoreChanged animates them below.
    scoreBar->InitWithLevel(level);
    scoreBarGhost->InitWithLevel(level);
    // A scene before the shift may already have paid something, as a minigame of the intro does.
    if (ScoreSystem::HasBeenInstantiated() && ScoreSystem::Instance()->GetScore() > 0) {
        OnScoreChanged(ScoreSystem::Instance()->GetScore());
    }
    if (clockPointer && clockImage) {
        clockPointer->GetTransform()->SetLocalEuler({});
    }
    Open();
}

void GameBarUI::OnScoreChanged(int score) {
    scoreBar->AnimateForScore(score);
    scoreBarGhost->AnimateForScore(score);
}

void GameBarUI::OnLevelOver() {
    ResetClock();
    Close();
}

// Unlike OnLevelOver this leaves the bar open, but it takes back the permission to pause.
void GameBarUI::OnEndOfShift() {
    ResetClock();
    _pauseAllowed = false;
}

Ref<RectTransform> GameBarUI::GetScoreFillRectangle() const {
    return scoreBar->FillRectTransform();
}

void GameBarUI::OnPauseButtonPressed() {
    if (PauseAllowed()) {
        GameEventSystem::Events().pauseClicked.Invoke();
    }
}

void GameBarUI::OnPauseClicked() {
    // Tested again because OnFocusChanged raises the event without looking at _pauseAllowed.
    if (PauseAllowed()) {
        PauseMenu::OnPauseClicked();
    }
}

// The game runs on in the background, so losing the focus pauses it too.
void GameBarUI::OnFocusChanged(bool /*focused*/) {
    // Runs on gaining the focus as well as on losing it; a game already paused is left alone.
    if (PauseManager::IsPaused() || !LevelScheduler::Exists()) {
        return;
    }
    const bool isBusy = LevelScheduler::IsInMinigame() || LevelScheduler::IsPlayingCinematic();
    if (!isBusy && LevelScheduler::IsInGamePlay() && !LevelScheduler::CurrentLevel()->forbidPause) {
        GameEventSystem::Events().pauseClicked.Invoke();
    }
}

void GameBarUI::UpdateClock() {
    if (!updateClock || !clockPointer) {
        return;
    }
    const float progress = LevelScheduler::GetLevelProgressRatio();
    SetClockPointer(progress);
    // The second test lets a value of 1 turn the blinking off, and keeps the division below from
    // dividing by zero.
    if (progress >= blinkingAtPercentage && blinkingAtPercentage < 1) {
        const float late = progress - blinkingAtPercentage;
        // The angle grows with the square of the lateness, so the blinking speeds up towards the
        // end. With the defaults, a progress of 0.9 gives 0.5 * 50 * 1 = 25 radians and a progress
        // of 1 gives 100. It starts at 0, so the colour leaves normalColor without a jump.
        const float angle = late / (1 - blinkingAtPercentage) * blinkSpeed * (late * blinkFactor);
        clockImage->SetColor(Lerp(normalColor, blinkColor, std::abs(std::sin(angle))));
    }
    if (clockGainedTimeFillImage) {
        const float gained = LevelScheduler::GainedTimeRatio();
        clockGainedTimeFillImage->SetFillAmount(gained);
        // A progress of 0.7 with 0.4 gained makes 1.1, so the two arcs overlap and the colour
        // changes.
        clockGainedTimeFillImage->SetColor(progress + gained > 1 ? looseTimeColor : gainTimeColor);
    }
}

// Pointer and fill show the same progress: 0.25 turns the pointer to -90 degrees and fills a
// quarter. AnimateFill relies on this when it reads its start from the fill.
void GameBarUI::SetClockPointer(float progress) {
    clockPointer->GetTransform()->SetLocalEuler({0, 0, -360 * progress});
    clockImage->SetFillAmount(progress);
}

void GameBarUI::ResetClock() {
    // Otherwise the next update would draw the level's progress over the reset.
    updateClock = false;
    SetClockPointer(0);
    // The blinking may have left any colour between the two.
    clockImage->SetColor(normalColor);
    if (clockGainedTimeFillImage) {
        clockGainedTimeFillImage->SetFillAmount(0);
    }
}

void GameBarUI::OnGiveTimeBonus(const TimeBonus& bonus) {
    // From here the animation moves the clock, and UpdateClock would overwrite it each frame. Only
    // OnStartOfService or TakeOver can switch it on again.
    updateClock = false;
    clockImage->SetColor(normalColor);
    if (clockGainedTimeFillImage) {
        clockGainedTimeFillImage->SetColor(rewardTimeColor);
    }
    onTimeBonusMessage.Invoke();
    // messageIndex counts from 0: the first of 4 messages gives 0.25 and the last gives 1.
    const float given =
        Clamp01(static_cast<float>(bonus.messageIndex + 1) / static_cast<float>(bonus.messageCount));
    const auto duration = static_cast<float>(bonus.levelDuration);
    // Each message moves the clock on through the time that was left. At 60 of 90 with 0.25 given,
    // the end is 67.5 / 90 = 0.75; the last message fills the clock.
    const float end = Lerp(static_cast<float>(bonus.levelTime), duration, given) / duration;
    StartRoutine(AnimateFill(end, bonus.displayDuration));
}

Routine GameBarUI::AnimateFill(float end, float duration) {
    // Starts from what is shown, so one message carries on where the previous one stopped.
    const float start = clockImage->FillAmount();
    // A duration of 0 skips the loop, and with it the division, and goes straight to the end.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        SetClockPointer(Lerp(start, end, elapsed / duration));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the end, so it is set exactly here.
    SetClockPointer(end);
}
