/*
 * Declares the one asset of tunables that the game's code reads, with defaults for many of them,
 * and the queries that turn its raw tables into answers. Combo queries map a combo value to a
 * table entry, text queries translate the stored key, and others find a gesture template or create
 * a customer caller. The queries read the fields at the time of the call, so a changed table
 * counts from the next call on. The pointer margin differs: it is copied to a static when the
 * asset is loaded or changed.
 */
#pragma once

#include "framework/core/components/asset_singleton.h"
#include "framework/core/references/serialized_type.h"
#include "game/floor/gestures/gesture_template.h"

namespace engine {
class AnimatorController;
}
// Forward declarations are enough for these classes, because the fields and return types hold them
// through Ref, shared_ptr or SerializedType. Code that uses the objects themselves has to include
// their headers.
class CharacterParameters;
class CustomerMoodExpression;
class CustomerMoodUI;
class GameDifficulty;
class ICustomerCaller;
class LevelStepsContainer;
class Luggage;
class MiniGameTopBar_UI;
class StationaryCheckoutOverheadIcon;
class TimedAnimation;

/// The tunables that the whole game shares. Whole-number durations are milliseconds of the level clock, and
/// texts are keys.
class GameParameters : public AssetSingleton<GameParameters> {
public:
    // The enumerators are repeated in REGISTER_ENUM, and the two lists have to be kept alike.
    enum class CheckoutMethod { Classic, Stationary, Immediate };
    using SerializableCustomerCallerType = SerializedType<ICustomerCaller>;

    static void Describe(Type<GameParameters>& type);

    /// A combo beyond its table gets the last entry.
    std::string TextForCheckoutCombo(int comboValue) const;
    // Pays 0 below checkoutComboStartsOnClient. With a start of 2 and scores of 10, 20 and 30, a
    // combo of 1 pays 0, a combo of 3 pays 20 and a combo of 9 pays 30.
    int ScoreForCheckoutCombo(int comboValue) const;
    /// Unlike the others, it also pays below the combo's start.
    int ScoreForGoldenStationaryCheckoutCombo(int comboValue) const;
    std::string TextForServiceChainCombo(int comboValue) const;
    // Chains count from 1: with scores of 5 and 15, a chain of 1 pays 5 and a chain of 2 or more
    // pays 15.
    int ScoreForServiceChainCombo(int comboValue) const;
    // Gives 50 with the defaults, five hearts of ten points. The mouse has no score of its own to
    // tune, unlike the mole with scoreForFindingMole.
    int scoreForFindingMouse() const { return heartCountWhenMouseFound * heartPoints; }
    std::string GetSwapCustomerMessage() const;
    /// Throws if there is none.
    Ref<BaseGesture> GetTemplateForGesture(GestureType gestureType) const;
    /// A new one each time; null if none is named.
    std::shared_ptr<ICustomerCaller> GetCustomerCaller() const;
    // Makes new copies at each call and keeps no record of them, so a second call would put the
    // same objects in the game twice.
    void InstantiateRequiredSceneObjects() const;
    static std::string GameFolder(std::string_view subPath);
    /// `defaultProfileName` in the current language.
    std::string DefaultProfileName() const;

    // Start-up and levels.
    std::vector<Ref<SceneObject>> requiredSceneObjects;  ///< Each must keep itself across scene loads.
    /// A text key: the first profile is named in the player's language, as the player's own.
    std::string defaultProfileName = "GUI_Profile_DefaultName";
    // Shared pointers, because GameDifficulty::Current hands out the preset itself and not a copy:
    // a change made through that pointer shows up here.
    std::vector<std::shared_ptr<GameDifficulty>> difficultyLevels;
    Ref<LevelStepsContainer>
        defaultLevelSteps;  ///< When set, it stands above every level kind's own default.
    SerializableCustomerCallerType customerCallerType;
    int levelStepDelay = 1500;
    float delayAfterMission = 2.75f;  ///< Seconds.
    float pointableSafetyMargin = 0;
    LayerMask layersToProject;  ///< What `PlaneProj::SetAllPositions` places.
    Ref<SceneObject> shopTemplate;
    std::string adsNetworkErrorTitle = "GUI_Global_Internet_Title";
    std::string adsNetworkErrorMessage = "GUI_Global_Internet_Content";
    std::string analyticsKey;
    std::string storeApplicationId;

    // Characters.
    Ref<AnimatorController> defaultHeroAnimator;
    std::shared_ptr<TimedAnimation> defaultWork;
    Ref<CharacterParameters> DefaultCharacterParameters;
    float defaultCharacterZSize = 0.005f;
    int mouthMoveSpeedRatio = 50;
    int mouthMoveMinTime = 1000;
    std::vector<std::string> customerWaitAnimationTriggers;
    std::vector<Ref<Luggage>> luggages;

    // Mood.
    Ref<CustomerMoodUI> defaultCustomerMoodUI;
    Ref<CustomerMoodExpression> defaultCustomerMoodExpression;
    int maxMoodGainForBasicService = 2;
    int maxMoodGainForSimpleGame = 3;
    int maxMoodGainForMiniGame = 4;
    int maxMoodGainForSelfTreatment = 1;
    float angryMoodThreshold = 0.4f;
    float happyMoodThreshold = 0.6f;
    int heartFXTravelDuration = 500;
    int heartBlinkTimeDuration = 2500;
    int heartBlinkFlashDuration = 150;

    // Checkout.
    CheckoutMethod checkoutMethod = CheckoutMethod::Classic;
    int oneHeartCheckoutDuration = 350;
    // At 1, a combo of 1 would already read the first entry of the tables; at the default of 2 it
    // gets no text and no ordinary score.
    int checkoutComboStartsOnClient = 2;
    std::vector<std::string> checkoutComboText;
    std::vector<int> checkoutComboScore;
    // A combo below the start gives a negative index, which is clamped to entry 0. The first entry
    // is therefore paid for such a combo as well as for the first one that counts.
    std::vector<int> stationaryCheckoutGoldenComboScore;
    int stationaryCheckoutBeforeCustomerMoodDroppingDuration = 12000;
    int stationaryCheckoutCustomerMoodDroppingDuration = 10000;
    int stationaryCheckoutDelayBeforeGoldMessage = 200;
    float stationaryCheckoutGoldMessageOffset = 1;
    Ref<StationaryCheckoutOverheadIcon> StationaryCheckoutIcon;
    std::shared_ptr<TimedAnimation> stationaryCheckoutHeroAnimation;
    float stationaryCheckoutHeroSpeedFactor = 2;

    // Score.
    int heartPoints = 10;
    int timeForQuickAssign = 10000;
    int quickAssignPoints = 10;
    std::string quickAssignMessage;
    std::string quickServiceMessage;
    std::string quickActionMessage;
    int swapCustomersPoints = 10;
    std::string swapCustomersMessage = "CUSTOMERS SWAPPED!";
    std::vector<std::string> serviceChainComboText;
    std::vector<int> serviceChainComboScore;
    int heartCountWhenMouseFound = 5;
    int scoreForFindingMole = 25;
    int extraScoreForFullBar = 100;
    int moneyForEachStarReached = 100;

    // The end of a shift.
    std::string lastClientMessage = "GUI_Global_EndOfService";
    int lastClientMessageDelay = 5000;
    int timeChunkForBonus = 2500;
    int timeBonusMessageDisplayPeriod = 1000;
    int bonusForEachTimeChunk = 10;
    int heartCountPerChunk = 3;

    // The tray, buttons and balloons.
    Color trayItemUIPreviewColor = Color::Clear();
    int trayItemUImoveDownDuration = 200;
    int trayItemUIremoveDuration = 300;
    int lootToTrayTravelDuration = 1000;
    Color productButtonNotAvailableColor = Color::Clear();
    Vector3 itemButtonScaleOnPressed{0.9f};
    Color defaultFillColor = Color::Clear();
    Color miniGameFillColor = Color::Clear();
    Color simpleGameFillColor = Color::Clear();
    Color specialQuickServiceColor{1, 0.46078432f, 0.007843138f, 1};
    Color errorBlinkColor = Color::Clear();
    int numberOfBlinks = 3;
    int oneBlinkDuration = 500;

    // Highlights and hints.
    float materialHighlightEmission = 0.5f;
    int materialHighlightFadeSpeed = 100;
    int materialHighlightOneBlinkDuration = 500;
    Color materialErrorBlinkColor = Color::Clear();
    int materialErrorNumberOfBlinks = 3;
    int materialErrorOneBlinkDuration = 500;
    Color selectedOutlineColor = Color::White();
    int restockHintAppearanceDelay = 4000;
    int stationAskedHintAppearanceDelay = 4000;
    int productAskedHintAppearanceDelay = 4000;
    int clickOnMissionObjectiveHintAppearanceDelay = 10000;

    // Gestures and minigames.
    std::vector<GestureTemplate> gestureTemplates;
    Ref<MiniGameTopBar_UI> minigameTopbar;
    int challengeScoreSpeed = 5000;
    float challengeScoreFactor = 1;

protected:
    void OnLoaded() override;
    // Whatever is added to OnLoaded must bear being run repeatedly, since each change of the
    // fields runs it again on the same object.
    void OnFieldsChanged() override { OnLoaded(); }
};
