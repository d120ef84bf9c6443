/*
 * Gathers in one shared asset the visual templates that a shift's feedback is made from, along
 * with three switches and a time threshold. It has no logic of its own: Describe is there to
 * declare the fields to the type system, and other code reads them through the AssetSingleton
 * base. The visual classes are only forward declared, since the header holds no more than Refs to
 * them.
 */
#pragma once

#include "framework/core/components/asset_singleton.h"

class AutoDespawnPoolableComponent;
class DecayClock_UI;
class VFXGenericTextFeedbackUI;
class VFXInWorldHeart;
class VFXMessageFeedbackUI;
class VFXMovingUI;
class VFXParticle;
class VFXSimpleMessage;
class VFXSpinningHeart;
class VFXTextWithScoreFeedbackUI;
class WorkClock_UI;
class WorkGauge_UI;

/// The templates of a shift's visual feedback.
class InGameTemplates : public AssetSingleton<InGameTemplates> {
public:
    static void Describe(Type<InGameTemplates>& type);

    // Floating texts.
    Ref<VFXGenericTextFeedbackUI> genericTextVFXTemplate;
    // A list rather than a single template, so its length is up to the data. It may be empty, so
    // check the size before indexing.
    std::vector<Ref<VFXTextWithScoreFeedbackUI>> checkoutComboVFXTemplate;
    Ref<VFXTextWithScoreFeedbackUI> stationaryGoldenCheckoutComboVFXTemplate;
    Ref<VFXTextWithScoreFeedbackUI> scoreTextVFX;
    Ref<VFXTextWithScoreFeedbackUI> heartTextVFX;
    bool useGoldenText = true;
    Ref<VFXTextWithScoreFeedbackUI> goldenTextVFXTemplate;
    Ref<VFXTextWithScoreFeedbackUI> serviceChainComboVFXTemplate;
    Ref<VFXTextWithScoreFeedbackUI> objectiveProgressVFXTemplate;
    Ref<VFXTextWithScoreFeedbackUI> swapCustomerVFXTemplate;
    Ref<VFXGenericTextFeedbackUI> callClientVFXTemplate;

    // Messages.
    Ref<VFXMessageFeedbackUI> messageVFXTemplate;
    bool useStarReachedMessages = true;
    std::vector<Ref<VFXMessageFeedbackUI>> starsReachedMessageVFXTemplate;
    std::vector<Ref<VFXMessageFeedbackUI>> diamondsReachedMessageVFXTemplate;
    // Off by default, unlike useStarReachedMessages, so the two defaults together stand for
    // messages without the particle.
    bool useStarReachedParticle = false;
    Ref<VFXMovingUI> starsReachedParticleVFXTemplate;
    Ref<VFXSimpleMessage> simpleMessageVFXTemplate;
    Ref<VFXMessageFeedbackUI> levelFinishedVFXTemplate;

    // Hearts, particles and clocks.
    Ref<VFXSpinningHeart> spinningHeartFeedback;
    Ref<VFXInWorldHeart> inWorldHeartVFX;
    Ref<VFXInWorldHeart> inWorldGoldenHeartVFX;
    Ref<VFXInWorldHeart> moodDropParticles;
    Ref<AutoDespawnPoolableComponent> moodDropVFX;
    Ref<VFXParticle> clickVFX;
    Ref<VFXParticle> minigameClickVFX;
    Ref<WorkClock_UI> workClock;
    Ref<DecayClock_UI> decayClock;
    Ref<WorkGauge_UI> workGauge;
    // The default of 500 is half a second.
    int minimumTimeForClock = 500;  ///< Milliseconds of level time.
    Ref<SceneObject> starReachedVFX;
    Ref<SceneObject> stock;
};
