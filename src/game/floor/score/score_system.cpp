/*
 * Turns game events into points for the running level and keeps the stored results from which the
 * star total is counted. Init subscribes the handlers, most of which end in IncreaseScore, which
 * announces the new score. Loading a level resets the score and the objective slots through
 * Reinitialize, successful objectives fill those slots, and the end of the shift may lower the
 * score to a threshold whose slot is empty. The static functions work on saved results, one key
 * per location and level, and saving through a level recounts the total.
 */
#include "game/floor/score/score_system.h"

#include "engine/device/preferences.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/localization/localization.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/levels/location.h"
#include "game/flow/levels/vrax_player_data.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/investigation/minigames/mini_game.h"

// Declared at global scope because the same line inside the unnamed namespace would name a
// different type.
class InterrogationLevel;

namespace {

PlayerData::ProfileInt _totalStars("TotalStars", 0);

// The level must have a location, because the key is built from the location's name.
std::string KeyFor(const Ref<Level>& level) {
    return ScoreSystem::KeyForLocationAndLevel(level->location(), level);
}

/// True if its stars or its score were out of it. A score only ever grows from 0.
bool BringIntoRange(LevelResult& result, const Ref<Level>& level) {
    constexpr int kUsualStars = 3;
    const Ref<CustomerLevel> shift = level.As<CustomerLevel>();
    // Levels that are not shifts, and shifts with fewer stars, still allow 3. With that limit a
    // saved 7 becomes 3 and a saved -1 becomes 0.
    const int most = std::max(kUsualStars, shift ? shift->GetStarsCount() : 0);
    bool changed = result.bestScore < 0;
    result.bestScore = std::max(result.bestScore, 0);
    for (int* stars : {&result.starsReached, &result.starsPreviouslyReached}) {
        changed |= *stars < 0 || *stars > most;
        *stars = std::clamp(*stars, 0, most);
    }
    return changed;
}

}  // namespace

void LevelResult::Describe(Type<LevelResult>& type) {
    type.Field("bestScore", &LevelResult::bestScore);
    type.Field("starsReached", &LevelResult::starsReached);
    type.Field("starsPreviouslyReached", &LevelResult::starsPreviouslyReached);
    type.Field("mouseFound", &LevelResult::mouseFound);
    type.Field("mouseDisplayedOnMap", &LevelResult::mouseDisplayedOnMap);
    type.Field("objectiveCompleted", &LevelResult::objectiveCompleted);
    type.Field("objectiveDisplayedOnMap", &LevelResult::objectiveDisplayedOnMap);
    type.Field("finished", &LevelResult::finished);
    type.Field("reallyFinished", &LevelResult::reallyFinished);
    type.Field("unlockDisplay", &LevelResult::unlockDisplay);
}
REGISTER_TYPE(LevelResult);

void ScoreSystem::Describe(Type<ScoreSystem>& type) {
    AddCheat(type, CheatCategory::InGame, "IncreaseScoreBy", &IncreaseScoreBy, {"scoreIncrease"});
    AddCheat(type, CheatCategory::InGame, "IncreaseScoreBy100", &IncreaseScoreBy100).KeepMenuOpen();
    AddCheat(type, CheatCategory::InGame, "IncreaseScoreToNextStar", &IncreaseScoreToNextStar);
    AddCheat(type, CheatCategory::Data, "SetTotalStars", &SetTotalStars, {"total"});
}
REGISTER_TYPE(ScoreSystem);

void ScoreSystem::OnCreate() {
    AutoSingleton::OnCreate();
    // The listeners and the running score live on this object, so it has to survive the change
    // from one scene to the next.
    MakeKeptAcrossSceneLoads(Owner());
}

Routine ScoreSystem::Init() {
    // Listeners are registered under this object, which is what lets OnDestroy remove them all
    // with one call.
    const auto events = GameEventSystem::Context(this);
    events->quickAssignHeartReachedScore.AddListener({this, &ScoreSystem::OnQuickAssignHeart});
    events->checkoutHeartReachedScore.AddListener({this, &ScoreSystem::OnCheckoutHeart});
    events->checkoutComboEvent.AddListener({this, &ScoreSystem::OnCheckoutCombo});
    events->stationaryCheckoutComboEvent.AddListener({this, &ScoreSystem::OnStationaryCheckoutCombo});
    events->productServed.AddListener({this, &ScoreSystem::OnProductServed});
    events->customerSwap.AddListener({this, &ScoreSystem::OnCustomerSwap});
    events->miniGameFinished.AddListener({this, &ScoreSystem::OnMiniGameFinished});
    events->objectiveProgress.AddListener({this, &ScoreSystem::OnObjectiveProgress});
    events->objectiveEnded.AddListener({this, &ScoreSystem::OnObjectiveEnded});
    events->giveTimeBonus.AddListener({this, &ScoreSystem::OnTimeBonus});
    events->onReward.AddListener({this, &ScoreSystem::OnReward});
    events->mouseFound.AddListener({this, &ScoreSystem::OnMouseFound});
    events->levelLoaded.AddListener({this, &ScoreSystem::Reinitialize});
    events->endOfShift.AddListener({this, &ScoreSystem::CapAtMissingObjective});
    return {};
}

void ScoreSystem::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ScoreSystem::Reinitialize(Ref<Level> level) {
    const Ref<CustomerLevel> shift = level.As<CustomerLevel>();
    // Where no objective reports its end, a slot would stay empty under a goal ticked on screen and block
    // the first star that the bar lights: with no slot, the result, its words and the bar all go by score.
    if (shift && shift->levelNumber == BaseObjective::kLevelWithoutRewards) {
        hasCompletedObjective.clear();
    } else {
        // A shift gets one slot per objective but never fewer than one, so 0 objectives give one
        // slot and 3 give three. A level that is not a shift also gets one.
        hasCompletedObjective.assign(shift ? std::max(shift->numberOfObjectives, 1) : 1, false);
    }
    // These two values are copied at load, while the other handlers read GameParameters at each
    // event. A change to them during a level counts from the next load.
    quickAssignPoints = GameParameters::Instance()->quickAssignPoints;
    heartPoints = GameParameters::Instance()->heartPoints;
    hasFoundMouse = false;
    // Set directly, so a reset sends no scoreChanged.
    currentScore = 0;
}

void ScoreSystem::IncreaseScore(int value) {
    if (value <= 0) {
        return;
    }
    // Adds no more than still fits in an int: 50 below the maximum, a gain of 100 adds 50. The
    // subtraction itself cannot overflow as long as currentScore is not negative.
    currentScore += std::min(value, std::numeric_limits<int>::max() - currentScore);
    GameEventSystem::Events().scoreChanged.Invoke(currentScore);
}

int ScoreSystem::GetStarsReached() const {
    const Ref<Level> level = LevelScheduler::CurrentLevel();
    // An interrogation counts as one star whatever its score.
    if (level && level->GetType().IsA<InterrogationLevel>()) {
        return 1;
    }
    return StarsForScore(level, currentScore);
}

int ScoreSystem::StarsForScore(const Ref<Level>& level, int score) {
    const Ref<CustomerLevel> shift = level.As<CustomerLevel>();
    int stars = 0;
    // Threshold i belongs to star i + 1, and the count is checked before the threshold is read.
    // With thresholds 100, 200 and 300, a score of 250 gives 2 stars. A level that is not a shift
    // gives 0.
    while (shift && stars < shift->GetStarsCount() && score >= shift->GetStarsScore(stars)) {
        ++stars;
    }
    return stars;
}

int ScoreSystem::StarsWon(const Ref<Level>& level, int score) const {
    const Ref<CustomerLevel> shift = level.As<CustomerLevel>();
    // Searches from the highest star down and stops at the first one won. With thresholds 100, 200
    // and 300, slots {false, true} and a score of 150, star 3 has no slot and misses its
    // threshold, star 2 has a filled slot, and the answer is 2.
    for (int i = shift ? shift->GetStarsCount() - 1 : -1; i >= 0; --i) {
        if (i < std::ssize(hasCompletedObjective) ? hasCompletedObjective[i]
                                                  : score >= shift->GetStarsScore(i)) {
            return i + 1;
        }
    }
    return 0;
}

void ScoreSystem::OnCheckoutCombo(int count) {
    IncreaseScore(GameParameters::Instance()->ScoreForCheckoutCombo(count));
}

void ScoreSystem::OnStationaryCheckoutCombo(const StationaryCheckoutData& data) {
    // The ordinary combo is paid first and the golden streak comes on top of it.
    OnCheckoutCombo(data.checkoutStreak);
    IncreaseScore(
        GameParameters::Instance()->ScoreForGoldenStationaryCheckoutCombo(data.goldenCheckoutStreak));
}

void ScoreSystem::OnProductServed(const IntAndCustomer& served) {
    // A chain of 1 is a single service and earns nothing extra.
    if (served.serviceChainCombo > 1) {
        IncreaseScore(GameParameters::Instance()->ScoreForServiceChainCombo(served.serviceChainCombo));
    }
}

void ScoreSystem::OnCustomerSwap() {
    IncreaseScore(GameParameters::Instance()->swapCustomersPoints);
}

void ScoreSystem::OnMiniGameFinished(Ref<MiniGame> game) {
    if (game->ChallengeScore() > 0) {
        // The cast drops the fraction: a factor of 0.5 and a challenge score of 15 give 7 points.
        IncreaseScore(static_cast<int>(GameParameters::Instance()->challengeScoreFactor *
                                       static_cast<float>(game->ChallengeScore())));
    }
}

void ScoreSystem::OnObjectiveProgress(Ref<BaseObjective> objective) {
    IncreaseScore(objective->scoreForProgress);
}

void ScoreSystem::OnObjectiveEnded(Ref<BaseObjective> objective) {
    if (!objective->IsSuccessfull()) {
        return;
    }
    // A part of a composite earns no completion points of its own, yet its success still fills a
    // slot below.
    if (!objective->isPartOfComposite) {
        IncreaseScore(objective->scoreForObjective);
    }
    // Once every slot is full, or where there are none, a further success changes the score alone.
    const auto slot = std::find(hasCompletedObjective.begin(), hasCompletedObjective.end(), false);
    if (slot != hasCompletedObjective.end()) {
        *slot = true;
    }
}

void ScoreSystem::OnReward(const GenericReward& reward) {
    if (reward.type == RewardType::Score) {
        IncreaseScore(reward.value);
    }
}

void ScoreSystem::CapAtMissingObjective() {
    // Assigned directly because IncreaseScore can only raise the score. No scoreChanged follows.
    currentScore = CappedAtMissingObjective(LevelScheduler::CurrentLevel(), currentScore);
}

int ScoreSystem::CappedAtMissingObjective(const Ref<Level>& level, int score) const {
    const Ref<CustomerLevel> shift = level.As<CustomerLevel>();
    const int slots = static_cast<int>(hasCompletedObjective.size());
    if (slots < 2 || !shift) {
        return score;
    }
    // The lowest empty slot whose threshold was reached decides. With thresholds 100, 200 and 300,
    // slots {true, false} and a score of 350, the first star passes, the second has no objective,
    // and 200 is returned.
    for (int i = 0; i < std::min(slots, shift->GetStarsCount()); ++i) {
        if (score >= shift->GetStarsScore(i) && !hasCompletedObjective[i]) {
            return shift->GetStarsScore(i);
        }
    }
    return score;
}

std::string ScoreSystem::KeyForLocationAndLevel(const Ref<Location>& location, const Ref<Level>& level) {
    // Names form the key, so renaming a location or a level leaves its earlier result stored under
    // the old key.
    return location->Name() + "_" + level->Name() + "_result";
}

bool ScoreSystem::HasLevelResult(const Ref<Level>& level) {
    // The location is checked before KeyFor, which would dereference it.
    return level && level->location() && PlayerData::HasKey(KeyFor(level));
}

std::optional<LevelResult> ScoreSystem::GetLevelResult(const Ref<Level>& level) {
    const std::string key = KeyFor(level);
    std::optional<LevelResult> result = GetLevelResultForKey(key);
    // A result out of range is repaired as it is read and written back, so the next read finds it
    // in range. The overload that takes a key is used because the one that takes a level would
    // start a recount, and the recount itself reads through this function.
    if (result && BringIntoRange(*result, level)) {
        Preferences::DiscardDamaged(PlayerData::GetKeyForCurrentProfile(key, false));
        SaveLevelResult(key, *result);
    }
    return result;
}

std::optional<LevelResult> ScoreSystem::GetLevelResultForKey(const std::string& key) {
    return PlayerData::LoadObject<LevelResult>(key);
}

void ScoreSystem::ClearLevelData(const Ref<Level>& level) {
    // The stored star total keeps its value until the next recount.
    PlayerData::Delete(KeyFor(level));
}

void ScoreSystem::SaveLevelResult(const Ref<Level>& level, const LevelResult& result) {
    if (!level->location()) {
        throw std::logic_error("level " + level->Name() + " is in no location !");
    }
    // The result must be stored before the recount, which reads every level's result back from the
    // saves.
    SaveLevelResult(KeyFor(level), result);
    levelProgress = std::max(levelProgress, level->levelNumber);
    RecalculateTotalStars();
    // A result without stars is saved but does not move the highest level won.
    if (result.starsReached > 0) {
        VRAXPlayerData::SetMaxLevelFinished(level->levelNumber);
    }
}

void ScoreSystem::SaveLevelResult(const std::string& key, const LevelResult& result) {
    PlayerData::SaveObject(key, result);
}

void ScoreSystem::RecalculateTotalStars() {
    int stars = 0;
    int diamonds = 0;
    // Counting anew from all saved results, instead of adding the latest one, keeps a replayed
    // level from being counted twice. Each listed level needs a location, as GetLevelResult does.
    for (const Ref<Level>& level : LevelsManifest::Instance()->AllLevels()) {
        if (const std::optional<LevelResult> result = GetLevelResult(level)) {
            level->ChangeResult(*result, stars, diamonds);
        }
    }
    SetTotalStars(stars);
}

int ScoreSystem::TotalStars() {
    return _totalStars.Value();
}

void ScoreSystem::SetTotalStars(int total) {
    if (total != _totalStars.Value()) {
        // The value is stored before the event, so a listener that asks TotalStars gets the new
        // number. An unchanged total sends nothing.
        _totalStars.SetValue(total);
        GameEventSystem::Events().totalStarsCountChanged.Invoke(total);
    }
}

std::string ScoreSystem::ScoreToString(int score) {
    constexpr int kGroup = 1000;
    if (score < kGroup) {
        return std::to_string(score);
    }
    const bool isFrench = Localization::Instance()->CurrentLanguage() == SystemLanguage::French;
    // The part above the last three digits is formatted by the same function: 1234567 becomes
    // "1,234" and then "1,234,567". Padding to three digits keeps the zeros in "1,005". French
    // takes a no-break space, so a number is not split across lines.
    return Format("{}{}{:03}", ScoreToString(score / kGroup), isFrench ? "\u00A0" : ",", score % kGroup);
}

void ScoreSystem::IncreaseScoreBy(int scoreIncrease) {
    Instance()->IncreaseScore(scoreIncrease);
}

void ScoreSystem::IncreaseScoreBy100() {
    IncreaseScoreBy(100);
}

void ScoreSystem::IncreaseScoreToNextStar() {
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    const int score = Instance()->currentScore;
    const int next = StarsForScore(level, score);
    if (level && next < level->GetStarsCount()) {
        // Lands one point past the threshold: from 150 with the next star at 200, it adds 51. With
        // every star reached, or outside a shift, nothing is added.
        IncreaseScoreBy(level->GetStarsScore(next) - score + 1);
    }
}
