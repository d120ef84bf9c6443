/*
 * Shows one level's day on the world map and plays what changed since the player last saw it. Init
 * draws the state already shown, and ButtonAnimation then reveals new stars and badges and saves
 * them as shown. A first win is announced to all days, and the day that depends on the winner runs
 * Unlock, which waits for its turn, turns the page and starts the animation that ends in
 * OnUnlockFinished. The days share `unlocking` and `preventPopups`, so one day's unlock holds back
 * the others'.
 */
#include "game/frontend/world_map/world_map_day_button_ui.h"

#include "engine/animation/animator.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/currency/currency.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/frontend/results/goal_diamond.h"
#include "game/frontend/world_map/world_map_level_popup.h"
#include "game/frontend/world_map/world_map_ui.h"
#include "game/guidance/tips/unlock_popup.h"

namespace {

// Level numbers of the last unlock begun and the last one finished. Unequal values, such as 7 and
// 6, mean that an unlock was cut short. Challenges write neither.
PlayerData::ProfileInt startedUnlock("WMB_startedUnlock", -1);
PlayerData::ProfileInt finishedUnlock("WMB_finishedUnlock", -1);

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

Ref<SFX> GetStarUnlockSFX(int i) {
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    // `i` counts from 0, and every index from 2 up gets the third sound.
    return i == 0 ? sounds->mapFirstStarSFX : i == 1 ? sounds->mapSecondStarSFX : sounds->mapThirdSFX;
}

}  // namespace

REGISTER_ENUM(WorldMapDayButton_UI::WhenUnlocked, OpenPlayPopup, DoNothing, SendUnlockEvent,
              SendUnlockAndOpenPlay);
REGISTER_TYPE(WorldmapButtonDelayedPopup);

void WorldMapDayButton_UI::Describe(Type<WorldMapDayButton_UI>& type) {
    type.Field("level", &WorldMapDayButton_UI::level);
    type.Field("mustBeCompleted", &WorldMapDayButton_UI::mustBeCompleted);
    type.Field("button", &WorldMapDayButton_UI::button);
    type.Field("unlockedButtonGroup", &WorldMapDayButton_UI::unlockedButtonGroup);
    type.Field("lockedButtonGroup", &WorldMapDayButton_UI::lockedButtonGroup);
    type.Field("unlockAnimator", &WorldMapDayButton_UI::unlockAnimator);
    type.Field("animationDelay", &WorldMapDayButton_UI::animationDelay);
    type.Field("starUnlockDelay", &WorldMapDayButton_UI::starUnlockDelay);
    type.Field("nextLevelsUnlockDelay", &WorldMapDayButton_UI::nextLevelsUnlockDelay);
    type.Field("openPlayMenuDelay", &WorldMapDayButton_UI::openPlayMenuDelay);
    type.Field("stars", &WorldMapDayButton_UI::stars);
    type.Field("mouseFound", &WorldMapDayButton_UI::mouseFound);
    type.Field("diamondFound", &WorldMapDayButton_UI::diamondFound);
    type.Field("smallParticleVFX", &WorldMapDayButton_UI::smallParticleVFX);
    type.Field("glow", &WorldMapDayButton_UI::glow);
    type.Field("unlockPopupTemplate", &WorldMapDayButton_UI::unlockPopupTemplate);
    type.Field("unlockedTitle", &WorldMapDayButton_UI::unlockedTitle).Annotate(LocalizedTextAttribute{});
    type.Field("unlockedMessage", &WorldMapDayButton_UI::unlockedMessage).Annotate(LocalizedTextAttribute{});
    type.Field("unlockedSecondMessage", &WorldMapDayButton_UI::unlockedSecondMessage)
        .Annotate(LocalizedTextAttribute{});
    type.Field("unlockedSprite", &WorldMapDayButton_UI::unlockedSprite);
    type.Field("unlockedShowUnlocked", &WorldMapDayButton_UI::unlockedShowUnlocked);
    type.Field("levelNumber", &WorldMapDayButton_UI::levelNumber);
    type.Field("dynamicTextMaterial", &WorldMapDayButton_UI::dynamicTextMaterial);
    type.Field("levelNumberUnlockedMaterial", &WorldMapDayButton_UI::levelNumberUnlockedMaterial);
    type.Field("levelNumberLockedMaterial", &WorldMapDayButton_UI::levelNumberLockedMaterial);
    type.Field("whenUnlocked", &WorldMapDayButton_UI::whenUnlocked);
    type.Field("isLocked", &WorldMapDayButton_UI::isLocked);
    type.Method("OnButtonClicked", &WorldMapDayButton_UI::OnButtonClicked);
    type.Method("OnUnlockFinished", &WorldMapDayButton_UI::OnUnlockFinished);
    AddCheat(type, CheatCategory::Data, "WinAllLevels", &WinAllLevels);
    AddCheat(type, CheatCategory::Data, "UnlockAllLevelsWith3Stars", &UnlockAllLevelsWith3Stars);
    AddCheat(type, CheatCategory::Data, "WinLevel", &WinLevel, {"level"});
    AddCheat(type, CheatCategory::Data, "UnlockLevel",
             static_cast<void (*)(Ref<CustomerLevel>)>(&UnlockLevel), {"level"});
}
REGISTER_TYPE(WorldMapDayButton_UI);

void WorldMapDayButton_UI::SanityCheck() {
    if (!button || !glow || !unlockAnimator || !unlockedButtonGroup || !lockedButtonGroup) {
        LogError(DebugPath() + " needs its button, glow, unlock animator and both groups");
    }
}

// The end moves on at each busy poll, so the map must stay free for the whole wait: with a wait of
// 2 seconds and a map busy until second 5, it ends at about second 7.
bool WorldMapDayButton_UI::MapFreeFor::keepWaiting() {
    if (MapIsBusy()) {
        endTime = Time::Now() + waitTime;
        return true;
    }
    return !Time::HasReached(endTime);
}

// Looks at `preventPopups` alone. AutoOpen waits on this while its own day may still hold
// `unlocking`, so testing MapIsBusy here would make the day wait for itself.
bool WorldMapDayButton_UI::CustomYield::keepWaiting() {
    if (preventPopups) {
        endTime = Time::Now() + waitTime;
        return true;
    }
    return !Time::HasReached(endTime);
}

void WorldMapDayButton_UI::OnCreate() {
    // OnFirstResultPlayed reads `mustBeCompleted` without a test and relies on this condition.
    if (mustBeCompleted) {
        GameEventSystem::Events().firstResultPlayed.AddListener(
            {this, &WorldMapDayButton_UI::OnFirstResultPlayed}, this);
    }
}

void WorldMapDayButton_UI::OnEnable() {
    // Kept as a flag, because unlocks played later write both values and would hide the
    // difference.
    unlockProblemDetected = startedUnlock.Value() != finishedUnlock.Value();
    if (level && WorldMap_UI::lastSelectedlevel() == level && WorldMap_UI::Instance()) {
        WorldMap_UI::Instance()->GotoPage(Page());
    }
}

void WorldMapDayButton_UI::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Does all its work before returning; the empty routine leaves the caller nothing to wait for.
Routine WorldMapDayButton_UI::Init() {
    if (!level) {
        return {};
    }
    if (levelNumber) {
        levelNumber->SetText(std::to_string(level->levelNumber));
    }
    levelResult = ScoreSystem::HasLevelResult(level) ? ScoreSystem::GetLevelResult(level) : std::nullopt;
    if (levelResult) {
        ShowSavedResult();
    } else {
        ShowUnplayed();
    }
    return {};
}

void WorldMapDayButton_UI::ShowSavedResult() {
    const LevelResult result = *levelResult;
    // Draws the stars already shown, not those reached: with 3 reached and 1 shown before, one
    // star lights here and ButtonAnimation adds the other two.
    SetForUnlockedLevel(result.starsPreviouslyReached);
    SetShown(mouseFound, result.mouseDisplayedOnMap);
    if (!level->IsChallenge()) {
        SetShown(diamondFound, result.objectiveDisplayedOnMap && GoalWinsADiamond(level));
    }
    const bool mouseIsNew = result.mouseFound != result.mouseDisplayedOnMap && !level->IsChallenge();
    if (mouseIsNew && result.mouseFound) {
        GameEventSystem::Events().mouseFoundOnLevel.Invoke(level);
    }
    // No stars shown yet but some reached means a first win that the map has not played. The event
    // starts the unlock of the day that depends on this one.
    if (result.starsPreviouslyReached == 0 && result.starsReached > 0) {
        GameEventSystem::Events().firstResultPlayed.Invoke(this);
    }
    if (mouseIsNew || result.starsReached != result.starsPreviouslyReached ||
        result.objectiveCompleted != result.objectiveDisplayedOnMap ||
        result.finished != result.reallyFinished) {
        ScoreSystem::SaveLevelResult(level, result);
    }
}

void WorldMapDayButton_UI::ShowUnplayed() {
    SetShown(mouseFound, false);
    SetShown(diamondFound, false);
    // The day before counts as won only when SaveAsShown has marked its result, so this day keeps
    // its padlock until that win has been played on the map.
    if (mustBeCompleted &&
        !ScoreSystem::GetLevelResult(mustBeCompleted->level).value_or(LevelResult()).unlockDisplay) {
        SetForLockedLevel();
    }
    if (IsNext() && !level->IsChallenge()) {
        glow->SetActive(true);
    }
}

bool WorldMapDayButton_UI::IsNext() {
    // Without a day before it, only level 1 can be next.
    return !CompletedAndPlayedResult() &&
           (mustBeCompleted ? mustBeCompleted->CompletedAndPlayedResult() : level->levelNumber == 1);
}

bool WorldMapDayButton_UI::CompletedAndPlayedResult() {
    if (!ScoreSystem::HasLevelResult(level)) {
        return false;
    }
    // Fills the cached result on demand, because a neighbour may ask before this day's Init has
    // run.
    if (!levelResult) {
        levelResult = ScoreSystem::GetLevelResult(level);
    }
    return levelResult && levelResult->reallyFinished;
}

void WorldMapDayButton_UI::OnPointerClick(const PointerEvent& event) {
    constexpr float kShakeSeconds = 0.35f;
    constexpr float kShakeWidth = 14;  // Units of the map's canvas.
    // An enabled button answers the click itself, so only a day whose button is off shakes.
    if (event.button != PointerButton::Primary || button->IsEnabled()) {
        return;
    }
    PunchPosition(GetTransform(), {kShakeWidth, 0, 0}, kShakeSeconds).Unscaled();
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->sendStationErrorSFX, sounds->worldMapAMG);
}

void WorldMapDayButton_UI::SetForLockedLevel() {
    lockedButtonGroup->SetActive(true);
    unlockedButtonGroup->SetActive(false);
    button->SetEnabled(false);
    ChangeTextColor();
}

void WorldMapDayButton_UI::SetForUnlockedLevel(int starCount) {
    lockedButtonGroup->SetActive(false);
    unlockedButtonGroup->SetActive(true);
    button->SetEnabled(true);
    // UnlockStars starts from this count, so it must match the stars that are lit here.
    currentStars = starCount;
    ChangeTextColor();
    // Limited to the stars the day has: a count of 3 on a day with two lights both. Stars beyond
    // the count are not switched off.
    for (int i = 0; i < std::min<int>(starCount, std::ssize(stars)); ++i) {
        stars[i]->SetActive(true);
    }
}

void WorldMapDayButton_UI::ChangeTextColor() {
    if (dynamicTextMaterial && levelNumber) {
        // Goes by whether a result is saved, not by the padlock, so a day that is open but
        // unplayed has the locked material.
        levelNumber->SetFontMaterial(ScoreSystem::HasLevelResult(level) ? levelNumberUnlockedMaterial
                                                                        : levelNumberLockedMaterial);
    }
}

int WorldMapDayButton_UI::Page() const {
    // Expects the day to sit two levels below its page's siblings: the grandparent's place among
    // them is the page number.
    return GetTransform()->Parent()->Parent()->SiblingIndex();
}

void WorldMapDayButton_UI::OnButtonClicked() {
    if (FindOfType<WorldMapLevelPopup>()) {
        return;
    }
    const Ref<WorldMap_UI> map = WorldMap_UI::Instance();
    // Chosen by the level's class, not by IsChallenge: a level that is no CustomerLevel gets the
    // challenge pop-up.
    const auto& source = level.As<CustomerLevel>() ? map->worldMapLevelPopup : map->worldMapChallengePopup;
    PopupManager::PopWindow(source, false, {}, "Level " + level->Name() + " popup")
        ->InitWithLevel(level, levelResult, isLocked);
    WorldMap_UI::SetLastSelectedlevel(level);
}

void WorldMapDayButton_UI::OnFirstResultPlayed(Ref<WorldMapDayButton_UI> won) {
    // Each day with a predecessor hears of each first win, and only the one that waits for this
    // level goes on.
    if (won->level == mustBeCompleted->level) {
        StartRoutine(Unlock(nextLevelsUnlockDelay));
    }
}

Routine WorldMapDayButton_UI::Unlock(float delay) {
    if (!level->IsChallenge()) {
        // Written before the wait, so that leaving the map at any point from here on leaves this
        // value different from `finishedUnlock`, which the next visit can notice.
        startedUnlock.SetValue(level->levelNumber);
    }
    // Several wins shown at once start several unlocks: each takes its turn, and none opens its pop-up over
    // another's, so that a tip, a card and an unlock pop-up never stand together. As behind the blocker, the
    // delay starts again whenever the map is busy, which also gives what the last unlock opened time to show.
    co_await MapFreeFor(delay);
    // Claims the map for this day. MapIsBusy then holds back the other waiting unlocks until
    // OnUnlockFinished or AutoOpen gives the claim up.
    unlocking = this;
    const Ref<WorldmapButtonDelayedPopup> delayed = Find<WorldmapButtonDelayedPopup>();
    // Without the delayed component the card comes first and its callback plays the animation.
    // With it, the animation plays now and the card is left for a later enabling.
    if (unlockPopupTemplate && !delayed) {
        ShowUnlockPopup();
        co_return;
    }
    PlayUnlockAnimation();
    if (unlockPopupTemplate) {
        // `delayed` cannot be null here, because a template without it has already returned above.
        delayed->SetReady();
    }
}

void WorldMapDayButton_UI::ShowUnlockPopup() {
    PopupManager::PopWindow(unlockPopupTemplate)
        ->Init(unlockedTitle, unlockedMessage, unlockedSecondMessage, unlockedShowUnlocked, unlockedSprite,
               {this, &WorldMapDayButton_UI::PlayUnlockAnimation});
}

void WorldMapDayButton_UI::PlayUnlockAnimation() {
    if (const Ref<WorldMap_UI> map = WorldMap_UI::Instance()) {
        // The animation starts from the page turn's callback, so that the day is in view when its
        // padlock opens.
        StartRoutine(map->GotoPage(Page(), {this, &WorldMapDayButton_UI::StartUnlockAnimator}));
    }
}

void WorldMapDayButton_UI::StartUnlockAnimator() {
    unlockAnimator->SetEnabled(true);
    StartRoutine(OpenWithItsPadlock());
}

// The animation swaps the padlock for the pin; until then a tap shakes the day as any locked one.
Routine WorldMapDayButton_UI::OpenWithItsPadlock() {
    // Checks the group's own flag, so hiding a parent, such as the page, does not count as the
    // padlock being gone.
    co_await Until([this] { return !lockedButtonGroup->IsActiveSelf(); });
    button->SetEnabled(true);
}

// Starts the animation at once, with neither the wait for a free map nor the page turn that Unlock
// goes through.
void WorldMapDayButton_UI::UnlockLevel() {
    StartUnlockAnimator();
    GameEventSystem::Events().levelUnlocked.Invoke(mustBeCompleted ? mustBeCompleted->level->levelNumber : 1);
    glow->SetActive(true);
}

void WorldMapDayButton_UI::OnUnlockFinished() {
    using enum WhenUnlocked;
    // A clip that leaves the padlock up must not leave the day untappable.
    button->SetEnabled(true);
    // The four choices come down to two separate questions, whether to send the event and whether
    // to open the pop-up. SendUnlockAndOpenPlay answers yes to both, DoNothing to neither.
    if (whenUnlocked == SendUnlockEvent || whenUnlocked == SendUnlockAndOpenPlay) {
        GameEventSystem::Events().unlockedPlayed.Invoke(this);
    }
    if (whenUnlocked == OpenPlayPopup || whenUnlocked == SendUnlockAndOpenPlay) {
        // The claim on the map passes to AutoOpen, which gives it up after opening the pop-up.
        // With no pop-up to come, it is given up below.
        StartRoutine(AutoOpen());
    } else if (unlocking == this) {
        unlocking = nullptr;
    }
    if (!level->IsChallenge()) {
        // Matches the value written when Unlock began, which marks the unlock as complete.
        finishedUnlock.SetValue(level->levelNumber);
    }
    SetShown(glow, true);
}

Routine WorldMapDayButton_UI::AutoOpen() {
    co_await CustomYield(openPlayMenuDelay);
    // Its own claim must not count as an obstacle, or the day would wait forever for itself.
    // Another day's claim or an open window still holds it back.
    co_await Until([this] { return PopupManager::stack().empty() && (!unlocking || unlocking == this); });
    OnButtonClicked();
    // Given up only after the pop-up has been asked for, so that no waiting day takes the map in
    // between.
    if (unlocking == this) {
        unlocking = nullptr;
    }
}

bool WorldMapDayButton_UI::MapIsBusy() {
    return preventPopups || unlocking || !PopupManager::stack().empty();
}

Routine WorldMapDayButton_UI::ButtonAnimation() {
    // Read again from the save, because the result may have changed since Init cached it.
    levelResult = ScoreSystem::GetLevelResult(level).value_or(LevelResult());
    GameEventSystem::Events().winAnimationStarted.Invoke();
    bool save = false;
    if (levelResult->starsReached != levelResult->starsPreviouslyReached) {
        // New stars are paid for as they start to show, so a player who leaves now must not see them again.
        levelResult->starsPreviouslyReached = levelResult->starsReached;
        SaveAsShown();
        co_await UnlockStars(levelResult->starsReached);
        save = true;
    }
    if (levelResult->mouseFound != levelResult->mouseDisplayedOnMap && !level->IsChallenge()) {
        co_await PlayMouseUnlockAnimation();
        // Marked as shown only after the animation has played, and saved at the end, so a player
        // who leaves midway sees it next time.
        levelResult->mouseDisplayedOnMap = true;
        save = true;
    }
    if (diamondFound && GoalWinsADiamond(level) &&
        levelResult->objectiveCompleted != levelResult->objectiveDisplayedOnMap) {
        co_await PlayDiamondUnlockAnimation();
        levelResult->objectiveDisplayedOnMap = true;
        save = true;
    }
    if (levelResult->finished != levelResult->reallyFinished) {
        // CompletedAndPlayedResult looks at this flag, so the day counts as completed for its
        // successor only once its animations are over.
        levelResult->reallyFinished = true;
        save = true;
    }
    GameEventSystem::Events().winAnimationsFinished.Invoke();
    if (save) {
        SaveAsShown();
    }
    RepairInterruptedUnlock();
}

void WorldMapDayButton_UI::SaveAsShown() {
    // The following day reads this in ShowUnplayed to decide whether it is still locked.
    levelResult->unlockDisplay = true;
    ScoreSystem::SaveLevelResult(level, *levelResult);
}

void WorldMapDayButton_UI::RepairInterruptedUnlock() {
    // With 7 started and 6 finished, day 7 sends the event that the broken unlock may have missed
    // and raises the finished number to 7. Taking the larger number keeps a later unlock's value
    // from being lowered.
    if (IsNext() && !level->IsChallenge() && unlockProblemDetected &&
        startedUnlock.Value() >= level->levelNumber) {
        GameEventSystem::Events().unlockedPlayed.Invoke(this);
        finishedUnlock.SetValue(std::max(finishedUnlock.Value(), level->levelNumber));
    }
}

Routine WorldMapDayButton_UI::UnlockStars(int newStars) {
    EventHolder& events = GameEventSystem::Events();
    // From 1 star to 3 this announces 2, and the loop then lights indices 1 and 2. The day needs
    // at least `newStars` entries in `stars`, as `at` throws beyond them.
    events.totalArtefactUnlocked.Invoke(newStars - currentStars);
    for (int i = currentStars; i < newStars; ++i) {
        const Ref<Transform> star = stars.at(i)->GetTransform();
        star->Owner()->SetActive(true);
        if (smallParticleVFX) {
            const Ref<Transform> effect = Instantiate(smallParticleVFX, GetTransform())->GetTransform();
            // The effect is a child of the day and copies the star's local placement, so the two
            // coincide when the star has that same parent.
            effect->SetLocalPosition(star->LocalPosition());
            effect->SetLocalRotation(star->LocalRotation());
        }
        events.artefactUnlockedID.Invoke(i);
        events.onArtefactsUnlocked.Invoke(star);
        SFXSingletonPlayer::StaticPlay(GetStarUnlockSFX(i), SoundParameters::Instance()->worldMapAMG);
        co_await Seconds(starUnlockDelay);
    }
    co_await NextFrame();
}

Routine WorldMapDayButton_UI::RevealBadge(Ref<SceneObject> badge) {
    // A day without this badge finishes at once, with no pause.
    if (badge) {
        badge->SetActive(true);
        badge->Find<Animator>()->SetEnabled(true);
        co_await Seconds(starUnlockDelay);
    }
}

Ref<WorldMapDayButton_UI> WorldMapDayButton_UI::GetButtonForLevel(const Ref<Level>& wanted) {
    for (const Ref<WorldMapDayButton_UI>& day : FindAllOfType<WorldMapDayButton_UI>()) {
        if (day->level == wanted) {
            return day;
        }
    }
    // Empty when no day shows the level; the cheats that call this then do nothing.
    return {};
}

void WorldMapDayButton_UI::WinAllLevels() {
    for (const Ref<WorldMapDayButton_UI>& day : FindAllOfType<WorldMapDayButton_UI>()) {
        // Sends no first-win event, so winning every level at once does not start an unlock on
        // each following day.
        day->CheatWinLevel(false, 1);
    }
}

void WorldMapDayButton_UI::UnlockAllLevelsWith3Stars() {
    for (const Ref<WorldMapDayButton_UI>& day : FindAllOfType<WorldMapDayButton_UI>()) {
        day->CheatWinLevel(false, 3);
    }
}

void WorldMapDayButton_UI::WinLevel(Ref<CustomerLevel> wanted) {
    if (const Ref<WorldMapDayButton_UI> day = GetButtonForLevel(wanted)) {
        // Unlike the cheats for all levels, this sends the first-win event, so the next day
        // unlocks as after a real win.
        day->CheatWinLevel(true, 1);
    }
}

void WorldMapDayButton_UI::UnlockLevel(Ref<CustomerLevel> wanted) {
    if (const Ref<WorldMapDayButton_UI> day = GetButtonForLevel(wanted)) {
        day->CheatUnlock();
    }
}

void WorldMapDayButton_UI::CheatWinLevel(bool sendAnimEvent, int starCount) {
    PlayerData::SaveInt("playedIntro", 1);
    preventPopups = nullptr;
    glow->SetActive(false);
    LevelResult result = levelResult.value_or(LevelResult());
    // Has to be tested before the star counts below are overwritten.
    if (result.starsPreviouslyReached == 0) {
        GameEventSystem::Events().levelCompletedForTheFirstTime.Invoke(level);
    }
    result.starsReached = starCount;
    // Equal counts leave ButtonAnimation no new stars to play.
    result.starsPreviouslyReached = starCount;
    // Can only turn the flag on: level 1 gains its objective, and other levels keep what they had.
    result.objectiveCompleted |= level->levelNumber == 1;
    result.finished = true;
    result.reallyFinished = true;
    levelResult = result;
    ScoreSystem::SaveLevelResult(level, result);
    SetForUnlockedLevel(starCount);
    if (sendAnimEvent) {
        GameEventSystem::Events().firstResultPlayed.Invoke(this);
    }
    Currency::Earn(eCurrency::diamond, 1);
}

void WorldMapDayButton_UI::CheatUnlock() {
    isLocked = false;
    preventPopups = nullptr;
    // Even with no delay, the unlock still waits for a moment when the map is free.
    StartRoutine(Unlock(0));
    Currency::Earn(eCurrency::diamond, 1);
}

Routine WorldMapDayButton_UI::TestAddStars() {
    // Sets the starting count to 1, so UnlockStars(3) below plays two stars. The preview saves
    // nothing.
    SetForUnlockedLevel(1);
    SetShown(mouseFound, false);
    SetShown(diamondFound, false);
    co_await Seconds(2);
    co_await UnlockStars(3);
    co_await PlayDiamondUnlockAnimation();
    co_await PlayMouseUnlockAnimation();
}

void WorldmapButtonDelayedPopup::OnEnable() {
    // The object's name is the save key, so each delayed card needs a name of its own, and
    // renaming one loses a card that is still waiting.
    PlayerData::ProfileBool shouldShow(Name(), false);
    if (shouldShow.Value()) {
        Find<WorldMapDayButton_UI>()->ShowUnlockPopup();
        shouldShow.SetValue(false);
    }
}

void WorldmapButtonDelayedPopup::SetReady() {
    // Saved in the profile, so the card survives leaving the map and appears when this component
    // is next enabled.
    PlayerData::ProfileBool(Name(), false).SetValue(true);
}
