/*
 * Holds the sounds and mixer groups of the game in one shared asset, so that code asks for a sound
 * by its role and not by a particular recording. A caller takes the instance, then hands a sound
 * and a mixer group to a player together, as FindTheMouseGame does. The class has no logic beyond
 * Describe.
 */
#pragma once

#include "framework/core/components/asset_singleton.h"

namespace engine {
// A declaration is enough, as the header only holds Refs to this type. Code that uses the object
// behind a Ref needs the full definition.
class AudioMixerGroup;
}
class Music;
class SFX;

/// The game's sounds by role. The names that end in AMG are mixer groups.
class SoundParameters : public AssetSingleton<SoundParameters> {
public:
    static void Describe(Type<SoundParameters>& type);

    // Objectives, score and results.
    Ref<AudioMixerGroup> objectiveAMG;
    Ref<SFX> objectiveCompletedSFX;
    Ref<SFX> objectiveFailedSFX;
    Ref<SFX> objectiveProgressSFX;
    // Has no fixed length, and may be empty, so a caller must not index it without looking at its
    // size.
    std::vector<Ref<SFX>> missionCompleteSFX;
    Ref<AudioMixerGroup> scoreAMG;
    Ref<SFX> heartFliesToGUISFX;
    Ref<SFX> onBonusSFX;
    Ref<SFX> onAchievementUnlockedSFX;
    std::vector<Ref<SFX>> scoreStarReach;
    Ref<AudioMixerGroup> resultScreenAMG;
    std::vector<Ref<SFX>> resultStarReached;
    Ref<SFX> resultObjectiveReached;
    std::vector<Ref<SFX>> resultVoices;

    // Products and the tray.
    Ref<AudioMixerGroup> compoundAMG;
    Ref<SFX> compoundPopsSFX;
    Ref<SFX> compoundMergeSFX;
    Ref<AudioMixerGroup> trayAMG;
    Ref<SFX> itemArrivedOnTraySFX;
    Ref<SFX> removeItemFromTraySFX;
    Ref<SFX> trayFullSFX;
    Ref<SFX> noStockSFX;
    Ref<SFX> flyingProductSFX;

    // Minigames and gestures.
    Ref<AudioMixerGroup> miniGameAMG;
    Ref<SFX> miniGameCompletedSFX;
    Ref<SFX> miniGameFailedSFX;
    Ref<SFX> miniGameCorrectSFX;
    Ref<SFX> miniGameIncorrectSFX;
    // FindTheMouseGame plays this each time the mouse shows itself, including when the cheat
    // brings it out.
    Ref<SFX> mousePopsSFX;
    // Played once per catch: FindTheMouseGame ignores further taps after the first.
    Ref<SFX> mouseCatchedSFX;
    Ref<SFX> simpleGamePopsSFX;
    Ref<SFX> simpleGameCompletedSFX;
    Ref<SFX> symbolPop;

    // Customers.
    Ref<AudioMixerGroup> customerAMG;
    Ref<SFX> customerBalloonPopUpSFX;
    Ref<SFX> customerBecomesGoldenSFX;
    Ref<SFX> customerMoodIncreasedSFX;
    Ref<SFX> customerMoodDecreasedSFX;
    Ref<SFX> customerSpawnSFX;
    Ref<AudioMixerGroup> stationAMG;
    Ref<SFX> sendStationErrorSFX;
    Ref<AudioMixerGroup> checkoutVoiceAMG;
    std::vector<Ref<SFX>> comboCheckoutVoiceSFX;
    std::vector<Ref<SFX>> comboCheckoutSFX;
    Ref<SFX> callClientSFX;

    // The map, menus and cinematics.
    Ref<AudioMixerGroup> worldMapAMG;
    Ref<SFX> mapFirstStarSFX;
    Ref<SFX> mapSecondStarSFX;
    Ref<SFX> mapThirdSFX;
    Ref<SFX> artefactsCollectSFX;
    Ref<SFX> artefactGainSFX;
    Ref<SFX> swipeChapterSFX;
    Ref<SFX> genericButtonClickedSFX;
    Ref<SFX> shopPurchaseSFX;
    Ref<AudioMixerGroup> timelineSFXAMG;

    // Jingles.
    Ref<Music> endOfServiceMusic;
    Ref<Music> startOfServiceMusic;
    Ref<Music> enteringShopMusic;
    Ref<Music> dayEndSuccessMusic;
    Ref<Music> dayEndFailedMusic;
};
