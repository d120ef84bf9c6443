/*
 * Binds the fields of the shared game settings to names, so that code working from type
 * descriptions can reach them, and copies one of them to a static. Describe annotates the type and
 * passes it through one helper for each theme, all adding to the same description. The helpers are
 * free functions, so the fields they name have to be public. When the asset is loaded or its
 * fields change, OnLoaded hands the pointer margin to Pointable.
 */
#include "game/flow/parameters/game_parameters.h"

#include "engine/data/describe.h"
#include "framework/services/localization/localization.h"
#include "framework/services/pointer/pointable.h"
#include "game/characters/animation/timed_animation.h"
#include "game/flow/parameters/game_difficulty.h"

namespace {

/// That fly to the score in one go, each a picture of its own.
constexpr int kMostFlyingHearts = 20;

// Field takes the name and the member separately, so the compiler doesn't notice when the two
// disagree. A new tunable needs a line in one of these helpers besides its declaration, or the
// description won't contain it.
void DescribeFlow(Type<GameParameters>& type) {
    type.Field("requiredSceneObjects", &GameParameters::requiredSceneObjects);
    type.Field("defaultProfileName", &GameParameters::defaultProfileName);
    // GameDifficulty searches this list by internalName, starting from the saved default "medium".
    // Renaming a preset therefore cuts off the profiles that saved its old name: they get the
    // fallback, whose multipliers are 1.
    type.Field("difficultyLevels", &GameParameters::difficultyLevels);
    type.Field("defaultLevelSteps", &GameParameters::defaultLevelSteps);
    // Holds the name of a type and not an object. GetCustomerCaller resolves the name and creates
    // the caller, so a wrong entry shows up at that call and not here.
    type.Field("customerCallerType", &GameParameters::customerCallerType);
    // The two delays differ in unit: levelStepDelay counts milliseconds and delayAfterMission
    // seconds, so their defaults of 1500 and 2.75 are 1.5 and 2.75 seconds.
    type.Field("levelStepDelay", &GameParameters::levelStepDelay);
    type.Field("delayAfterMission", &GameParameters::delayAfterMission);
    // Takes effect through the copy that OnLoaded makes. Assigning the member from code leaves
    // Pointable::safetyMargin as it was.
    type.Field("pointableSafetyMargin", &GameParameters::pointableSafetyMargin);
    type.Field("layersToProject", &GameParameters::layersToProject);
    type.Field("shopTemplate", &GameParameters::shopTemplate);
    type.Field("adsNetworkErrorTitle", &GameParameters::adsNetworkErrorTitle);
    type.Field("adsNetworkErrorMessage", &GameParameters::adsNetworkErrorMessage);
    type.Field("analyticsKey", &GameParameters::analyticsKey);
    type.Field("storeApplicationId", &GameParameters::storeApplicationId);
}

// The names follow the members letter for letter, including the capital in
// DefaultCharacterParameters, which its neighbours don't have.
void DescribeCharacters(Type<GameParameters>& type) {
    type.Field("defaultHeroAnimator", &GameParameters::defaultHeroAnimator);
    type.Field("defaultWork", &GameParameters::defaultWork);
    type.Field("DefaultCharacterParameters", &GameParameters::DefaultCharacterParameters);
    type.Field("defaultCharacterZSize", &GameParameters::defaultCharacterZSize);
    type.Field("mouthMoveSpeedRatio", &GameParameters::mouthMoveSpeedRatio);
    type.Field("mouthMoveMinTime", &GameParameters::mouthMoveMinTime);
    type.Field("customerWaitAnimationTriggers", &GameParameters::customerWaitAnimationTriggers);
    type.Field("luggages", &GameParameters::luggages);
}

// The four gain limits are whole numbers, by default from 1 for self-treatment to 4 for a
// minigame, while the two thresholds are fractions, 0.4 and 0.6. The heart durations are
// milliseconds.
void DescribeMood(Type<GameParameters>& type) {
    type.Field("defaultCustomerMoodUI", &GameParameters::defaultCustomerMoodUI);
    type.Field("defaultCustomerMoodExpression", &GameParameters::defaultCustomerMoodExpression);
    type.Field("maxMoodGainForBasicService", &GameParameters::maxMoodGainForBasicService);
    type.Field("maxMoodGainForSimpleGame", &GameParameters::maxMoodGainForSimpleGame);
    type.Field("maxMoodGainForMiniGame", &GameParameters::maxMoodGainForMiniGame);
    type.Field("maxMoodGainForSelfTreatment", &GameParameters::maxMoodGainForSelfTreatment);
    type.Field("angryMoodThreshold", &GameParameters::angryMoodThreshold);
    type.Field("happyMoodThreshold", &GameParameters::happyMoodThreshold);
    type.Field("heartFXTravelDuration", &GameParameters::heartFXTravelDuration);
    type.Field("heartBlinkTimeDuration", &GameParameters::heartBlinkTimeDuration);
    type.Field("heartBlinkFlashDuration", &GameParameters::heartBlinkFlashDuration);
}

void DescribeCheckout(Type<GameParameters>& type) {
    type.Field("checkoutMethod", &GameParameters::checkoutMethod);
    type.Field("oneHeartCheckoutDuration", &GameParameters::oneHeartCheckoutDuration);
    // The offset into the three checkout tables: the combo minus this value is the index. With 2,
    // a combo of 2 reads entry 0 and a combo of 4 reads entry 2. Changing it shifts the texts and
    // both score tables together.
    type.Field("checkoutComboStartsOnClient", &GameParameters::checkoutComboStartsOnClient);
    // The tables are clamped one by one, so they may differ in length: at index 4, three texts and
    // five scores give the third text and the fifth score. A table that is read needs at least one
    // entry, or the lookup throws.
    type.Field("checkoutComboText", &GameParameters::checkoutComboText);
    type.Field("checkoutComboScore", &GameParameters::checkoutComboScore);
    type.Field("stationaryCheckoutGoldenComboScore", &GameParameters::stationaryCheckoutGoldenComboScore);
    type.Field("stationaryCheckoutBeforeCustomerMoodDroppingDuration",
               &GameParameters::stationaryCheckoutBeforeCustomerMoodDroppingDuration);
    type.Field("stationaryCheckoutCustomerMoodDroppingDuration",
               &GameParameters::stationaryCheckoutCustomerMoodDroppingDuration);
    type.Field("stationaryCheckoutDelayBeforeGoldMessage",
               &GameParameters::stationaryCheckoutDelayBeforeGoldMessage);
    type.Field("stationaryCheckoutGoldMessageOffset", &GameParameters::stationaryCheckoutGoldMessageOffset);
    type.Field("StationaryCheckoutIcon", &GameParameters::StationaryCheckoutIcon);
    type.Field("stationaryCheckoutHeroAnimation", &GameParameters::stationaryCheckoutHeroAnimation);
    type.Field("stationaryCheckoutHeroSpeedFactor", &GameParameters::stationaryCheckoutHeroSpeedFactor);
}

void DescribeScore(Type<GameParameters>& type) {
    // Also a factor of scoreForFindingMouse, so changing what a heart is worth changes the reward
    // for the mouse as well.
    type.Field("heartPoints", &GameParameters::heartPoints);
    type.Field("timeForQuickAssign", &GameParameters::timeForQuickAssign);
    type.Field("quickAssignPoints", &GameParameters::quickAssignPoints);
    // The annotation belongs to the field's description. The member itself still holds the raw
    // key, which has to be translated before it is shown.
    type.Field("quickAssignMessage", &GameParameters::quickAssignMessage).Annotate(LocalizedTextAttribute{});
    type.Field("quickServiceMessage", &GameParameters::quickServiceMessage)
        .Annotate(LocalizedTextAttribute{});
    type.Field("quickActionMessage", &GameParameters::quickActionMessage).Annotate(LocalizedTextAttribute{});
    type.Field("swapCustomersPoints", &GameParameters::swapCustomersPoints);
    type.Field("swapCustomersMessage", &GameParameters::swapCustomersMessage);
    // Indexed by the combo minus one, with no adjustable start as at checkout. A chain of 1 reads
    // entry 0; anything lower gets no text and 0 points.
    type.Field("serviceChainComboText", &GameParameters::serviceChainComboText);
    type.Field("serviceChainComboScore", &GameParameters::serviceChainComboScore);
    // At ten points a heart, a count at the declared limit of 20 would score 200, against 50 for
    // the default five.
    type.Field("heartCountWhenMouseFound", &GameParameters::heartCountWhenMouseFound)
        .Annotate(CountBound{.most = kMostFlyingHearts});
    type.Field("scoreForFindingMole", &GameParameters::scoreForFindingMole);
    type.Field("extraScoreForFullBar", &GameParameters::extraScoreForFullBar);
    type.Field("moneyForEachStarReached", &GameParameters::moneyForEachStarReached);
}

void DescribeTimeBonus(Type<GameParameters>& type) {
    type.Field("lastClientMessage", &GameParameters::lastClientMessage);
    type.Field("lastClientMessageDelay", &GameParameters::lastClientMessageDelay);
    type.Field("timeChunkForBonus", &GameParameters::timeChunkForBonus);
    type.Field("timeBonusMessageDisplayPeriod", &GameParameters::timeBonusMessageDisplayPeriod);
    type.Field("bonusForEachTimeChunk", &GameParameters::bonusForEachTimeChunk);
    // Declares the same limit as heartCountWhenMouseFound, so a change to kMostFlyingHearts
    // touches both counts.
    type.Field("heartCountPerChunk", &GameParameters::heartCountPerChunk)
        .Annotate(CountBound{.most = kMostFlyingHearts});
}

// Six of the seven colours here start as Color::Clear(), which is fully transparent, so they show
// nothing until they are given a value. The seventh, specialQuickServiceColor, has an opaque
// default.
void DescribeTray(Type<GameParameters>& type) {
    type.Field("trayItemUIPreviewColor", &GameParameters::trayItemUIPreviewColor);
    type.Field("trayItemUImoveDownDuration", &GameParameters::trayItemUImoveDownDuration);
    type.Field("trayItemUIremoveDuration", &GameParameters::trayItemUIremoveDuration);
    type.Field("lootToTrayTravelDuration", &GameParameters::lootToTrayTravelDuration);
    type.Field("productButtonNotAvailableColor", &GameParameters::productButtonNotAvailableColor);
    type.Field("itemButtonScaleOnPressed", &GameParameters::itemButtonScaleOnPressed);
    type.Field("defaultFillColor", &GameParameters::defaultFillColor);
    type.Field("miniGameFillColor", &GameParameters::miniGameFillColor);
    type.Field("simpleGameFillColor", &GameParameters::simpleGameFillColor);
    type.Field("specialQuickServiceColor", &GameParameters::specialQuickServiceColor);
    type.Field("errorBlinkColor", &GameParameters::errorBlinkColor);
    type.Field("numberOfBlinks", &GameParameters::numberOfBlinks);
    type.Field("oneBlinkDuration", &GameParameters::oneBlinkDuration);
}

// The hint delays are milliseconds of the level clock: 4000 by default for the restock, station
// and product hints, and 10000 for the one about clicking on a mission objective.
void DescribeGuidance(Type<GameParameters>& type) {
    type.Field("materialHighlightEmission", &GameParameters::materialHighlightEmission);
    type.Field("materialHighlightFadeSpeed", &GameParameters::materialHighlightFadeSpeed);
    type.Field("materialHighlightOneBlinkDuration", &GameParameters::materialHighlightOneBlinkDuration);
    type.Field("materialErrorBlinkColor", &GameParameters::materialErrorBlinkColor);
    type.Field("materialErrorNumberOfBlinks", &GameParameters::materialErrorNumberOfBlinks);
    type.Field("materialErrorOneBlinkDuration", &GameParameters::materialErrorOneBlinkDuration);
    type.Field("selectedOutlineColor", &GameParameters::selectedOutlineColor);
    type.Field("restockHintAppearanceDelay", &GameParameters::restockHintAppearanceDelay);
    type.Field("stationAskedHintAppearanceDelay", &GameParameters::stationAskedHintAppearanceDelay);
    type.Field("productAskedHintAppearanceDelay", &GameParameters::productAskedHintAppearanceDelay);
    type.Field("clickOnMissionObjectiveHintAppearanceDelay",
               &GameParameters::clickOnMissionObjectiveHintAppearanceDelay);
}

void DescribeGames(Type<GameParameters>& type) {
    // GetTemplateForGesture takes the first entry of a type, so a later duplicate is never
    // reached, and it throws for a type without an entry. Extending the gesture types means
    // extending this list.
    type.Field("gestureTemplates", &GameParameters::gestureTemplates);
    type.Field("minigameTopbar", &GameParameters::minigameTopbar);
    type.Field("challengeScoreSpeed", &GameParameters::challengeScoreSpeed);
    type.Field("challengeScoreFactor", &GameParameters::challengeScoreFactor);
}

}  // namespace

void GameParameters::Describe(Type<GameParameters>& type) {
    type.Annotate(AssetSingletonFolderAttribute{"Parameters"});
    DescribeFlow(type);
    DescribeCharacters(type);
    DescribeMood(type);
    DescribeCheckout(type);
    DescribeScore(type);
    DescribeTimeBonus(type);
    DescribeTray(type);
    DescribeGuidance(type);
    DescribeGames(type);
}
REGISTER_TYPE(GameParameters);
// The enumerators are listed by hand. One added to CheckoutMethod has to be added here too before
// it can be known by name.
REGISTER_ENUM(GameParameters::CheckoutMethod, Classic, Stationary, Immediate);

// Also runs through OnFieldsChanged, so an edited margin is passed on without loading the asset
// again. The static then holds the value of the latest run.
void GameParameters::OnLoaded() {
    Pointable::safetyMargin = pointableSafetyMargin;
}

// Translates at the time of the call, so the result follows a change of language while the field
// keeps its key.
std::string GameParameters::DefaultProfileName() const {
    return Localization::Localize(defaultProfileName);
}
