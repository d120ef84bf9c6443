/*
 * Declares every sound field of SoundParameters to the type system and registers the type.
 * Describe annotates the type with its asset folder, then passes the same Type object through one
 * helper per group of sounds, and each helper adds its own fields to it. The groups follow the
 * sections of the class, so a new sound has one obvious place in both.
 */
#include "game/flow/parameters/sound_parameters.h"

#include "engine/data/describe.h"

namespace {

// These helpers are free functions, which works only because the fields they name are public. A
// private field would have to be described in SoundParameters::Describe itself, since only members
// of the class can take its address.
void DescribeScore(Type<SoundParameters>& type) {
    type.Field("objectiveAMG", &SoundParameters::objectiveAMG);
    type.Field("objectiveCompletedSFX", &SoundParameters::objectiveCompletedSFX);
    type.Field("objectiveFailedSFX", &SoundParameters::objectiveFailedSFX);
    type.Field("objectiveProgressSFX", &SoundParameters::objectiveProgressSFX);
    // This member is a vector of sounds where its neighbours are single ones. The call looks the
    // same because the member pointer carries the type, so turning a single sound into a list
    // needs no change here.
    type.Field("missionCompleteSFX", &SoundParameters::missionCompleteSFX);
    type.Field("scoreAMG", &SoundParameters::scoreAMG);
    type.Field("heartFliesToGUISFX", &SoundParameters::heartFliesToGUISFX);
    type.Field("onBonusSFX", &SoundParameters::onBonusSFX);
    type.Field("onAchievementUnlockedSFX", &SoundParameters::onAchievementUnlockedSFX);
    type.Field("scoreStarReach", &SoundParameters::scoreStarReach);
    type.Field("resultScreenAMG", &SoundParameters::resultScreenAMG);
    type.Field("resultStarReached", &SoundParameters::resultStarReached);
    type.Field("resultObjectiveReached", &SoundParameters::resultObjectiveReached);
    type.Field("resultVoices", &SoundParameters::resultVoices);
}

// The string and the member pointer on each line are independent: the compiler would accept a
// string that belongs to another field. Check both when copying a line.
void DescribeProducts(Type<SoundParameters>& type) {
    type.Field("compoundAMG", &SoundParameters::compoundAMG);
    type.Field("compoundPopsSFX", &SoundParameters::compoundPopsSFX);
    type.Field("compoundMergeSFX", &SoundParameters::compoundMergeSFX);
    type.Field("trayAMG", &SoundParameters::trayAMG);
    type.Field("itemArrivedOnTraySFX", &SoundParameters::itemArrivedOnTraySFX);
    type.Field("removeItemFromTraySFX", &SoundParameters::removeItemFromTraySFX);
    type.Field("trayFullSFX", &SoundParameters::trayFullSFX);
    type.Field("noStockSFX", &SoundParameters::noStockSFX);
    type.Field("flyingProductSFX", &SoundParameters::flyingProductSFX);
}

// The two mouse sounds belong to this group because FindTheMouseGame plays them through
// miniGameAMG, as one more minigame.
void DescribeGames(Type<SoundParameters>& type) {
    type.Field("miniGameAMG", &SoundParameters::miniGameAMG);
    type.Field("miniGameCompletedSFX", &SoundParameters::miniGameCompletedSFX);
    type.Field("miniGameFailedSFX", &SoundParameters::miniGameFailedSFX);
    type.Field("miniGameCorrectSFX", &SoundParameters::miniGameCorrectSFX);
    type.Field("miniGameIncorrectSFX", &SoundParameters::miniGameIncorrectSFX);
    type.Field("mousePopsSFX", &SoundParameters::mousePopsSFX);
    type.Field("mouseCatchedSFX", &SoundParameters::mouseCatchedSFX);
    type.Field("simpleGamePopsSFX", &SoundParameters::simpleGamePopsSFX);
    type.Field("simpleGameCompletedSFX", &SoundParameters::simpleGameCompletedSFX);
    type.Field("symbolPop", &SoundParameters::symbolPop);
}

// Covers three mixer groups, for customers, stations and checkout voices, each listed ahead of the
// sounds that follow it in the class.
void DescribeCustomers(Type<SoundParameters>& type) {
    type.Field("customerAMG", &SoundParameters::customerAMG);
    type.Field("customerBalloonPopUpSFX", &SoundParameters::customerBalloonPopUpSFX);
    type.Field("customerBecomesGoldenSFX", &SoundParameters::customerBecomesGoldenSFX);
    type.Field("customerMoodIncreasedSFX", &SoundParameters::customerMoodIncreasedSFX);
    type.Field("customerMoodDecreasedSFX", &SoundParameters::customerMoodDecreasedSFX);
    type.Field("customerSpawnSFX", &SoundParameters::customerSpawnSFX);
    type.Field("stationAMG", &SoundParameters::stationAMG);
    type.Field("sendStationErrorSFX", &SoundParameters::sendStationErrorSFX);
    type.Field("checkoutVoiceAMG", &SoundParameters::checkoutVoiceAMG);
    type.Field("comboCheckoutVoiceSFX", &SoundParameters::comboCheckoutVoiceSFX);
    type.Field("comboCheckoutSFX", &SoundParameters::comboCheckoutSFX);
    type.Field("callClientSFX", &SoundParameters::callClientSFX);
}

void DescribeMenus(Type<SoundParameters>& type) {
    type.Field("worldMapAMG", &SoundParameters::worldMapAMG);
    type.Field("mapFirstStarSFX", &SoundParameters::mapFirstStarSFX);
    type.Field("mapSecondStarSFX", &SoundParameters::mapSecondStarSFX);
    type.Field("mapThirdSFX", &SoundParameters::mapThirdSFX);
    type.Field("artefactsCollectSFX", &SoundParameters::artefactsCollectSFX);
    type.Field("artefactGainSFX", &SoundParameters::artefactGainSFX);
    type.Field("swipeChapterSFX", &SoundParameters::swipeChapterSFX);
    type.Field("genericButtonClickedSFX", &SoundParameters::genericButtonClickedSFX);
    type.Field("shopPurchaseSFX", &SoundParameters::shopPurchaseSFX);
    type.Field("timelineSFXAMG", &SoundParameters::timelineSFXAMG);
}

// These fields are Refs to Music, not to SFX as in the other helpers, and there is no mixer group
// among them.
void DescribeMusic(Type<SoundParameters>& type) {
    type.Field("endOfServiceMusic", &SoundParameters::endOfServiceMusic);
    type.Field("startOfServiceMusic", &SoundParameters::startOfServiceMusic);
    type.Field("enteringShopMusic", &SoundParameters::enteringShopMusic);
    type.Field("dayEndSuccessMusic", &SoundParameters::dayEndSuccessMusic);
    type.Field("dayEndFailedMusic", &SoundParameters::dayEndFailedMusic);
}

}  // namespace

// The helpers run in the order of the sections in the class, so the fields are declared in that
// order too. A new helper has no effect until it is called from here.
void SoundParameters::Describe(Type<SoundParameters>& type) {
    // The annotation belongs to the type as a whole, not to a field, so it is made once here and
    // not in a helper.
    type.Annotate(AssetSingletonFolderAttribute{"Parameters"});
    DescribeScore(type);
    DescribeProducts(type);
    DescribeGames(type);
    DescribeCustomers(type);
    DescribeMenus(type);
    DescribeMusic(type);
}
REGISTER_TYPE(SoundParameters);
