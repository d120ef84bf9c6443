/*
 * Declares the one manager through which the shift's feedback passes, with its code divided
 * between flights, texts and the pooled pieces. Other code calls the public methods directly,
 * while the private handlers are reached through the listeners that OnEnable adds. Handlers that
 * need time start a Routine and return at once. They share the heart canvas, the pools made on
 * enabling, the anchors set from data and the last score seen.
 */
#pragma once

#include "framework/core/components/singleton.h"
#include "framework/core/events/event_classes.h"
#include "framework/core/pools/component_pool.h"

class EventHolder;
class ScoreBar_InGame;
class VFXGenericTextFeedbackUI;
class VFXMessageFeedbackUI;
class VFXScalingParticle;

/// Turns the events of a shift into flying hearts, floating texts, particles and clocks. Not all of that is
/// decoration: a heart's points are paid by the event that its arrival raises.
///
/// A `Vector2` is on the heart canvas and a `Vector3` in the world. An `eventToSend` may be null.
class VFXManager : public Singleton<VFXManager> {
public:
    static void Describe(Type<VFXManager>& type);

    /// Decorative effects are off at the lowest quality, except in minigames.
    bool VFXEnabled() const;

    // Flights (vfx_flights.cpp).
    void PopHeart(bool isGolden, Vector2 from, Vector2 to, float upFactor, bool showTrail,
                  GameEvent<>* eventToSend, Action<> functionToCall);
    // The target is given by a function instead of a fixed point, for a place on the canvas that
    // may change.
    void PopHeart(bool isGolden, Vector2 from, std::function<Vector2()> toFunc, float upFactor,
                  bool showTrail, GameEvent<>* eventToSend, Action<> functionToCall);
    void PopHeartFromPositionToScore(bool isGolden, Vector2 position, float upFactor,
                                     GameEvent<>* eventToSend);
    // The event goes with the heart and not with the call, so whatever listens to it must expect a
    // delay.
    void PopHeartFromCustomerToScore(const Ref<Customer>& customer, float upFactor, GameEvent<>* eventToSend);
    void PopHeartFromHeroToScore(float upFactor, GameEvent<>* eventToSend);
    void PopFromWordToHero(Vector2 from);
    /// With `toFunc` it follows that, and not `to`. The particle's `onUnspawn` must dispose of it.
    void PopScalingParticle(const Ref<VFXScalingParticle>& particleTemplate, Vector3 from, Vector3 to,
                            int durationMs, float upFactor, GameEvent<>* eventToSend,
                            Action<> functionToCall = {}, std::function<Vector3()> toFunc = {});
    void OnStarReachedParticle(Vector3 from, Vector3 to, GameEvent<>* eventToSend);

    // Texts (vfx_texts.cpp).
    /// The caller keeps the text for the instalments that follow.
    Ref<VFXTextWithScoreFeedbackUI> OnShowTimeBonusStarted(const TimeBonus& timeBonus);
    // Also serves OnMouseFound, which passes the game's own transform as the mark.
    void OnQuestionMarkFound(const Ref<FindTheMouseGame>& game, const Ref<Transform>& questionMark);
    void ShowStartOfService();

    // Parent of most pools, and the rectangle in which Project gives its results. It has to be set
    // before OnEnable, which hands it to the pools.
    Ref<RectTransform> heartVFXCanvas;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Pool = std::shared_ptr<AutoDespawnPool>;

    // Both subscribe methods expect the holder made for `this`; listeners added through another
    // would outlive OnDisable.
    void SubscribeToTexts(EventHolder& events);
    void SubscribeToPieces(EventHolder& events);
    void CreatePools();
    Vector3 HeroBalloonAnchor();
    Vector2 Project(Vector3 worldPosition) const;
    // Needs a customer who has a character, since it asks that character for the anchor.
    static Vector3 BalloonAnchorOf(const Ref<Customer>& customer);

    // Quality 0 turns the flag off; 1, 2 and the rest turn it on alike. OnEnable calls this
    // directly as well.
    void OnQualitySet(int quality) { vfxEnabled = quality != 0; }
    void CreateParticlesOnClick(AutoDespawnPool& pool);
    void CreateParticlesOnTransform(const VFXPosition& effect);
    // Dereferences the pool pointer, which is null until CreatePools has run. The next two do the
    // same.
    void OnGameButtonClicked() { CreateParticlesOnClick(*clickParticlesPool); }
    void OnBalloonClicked() { CreateParticlesOnClick(*clickParticlesPool); }
    void OnMinigameProgress() { CreateParticlesOnClick(*minigameClickParticlesPool); }
    void OnMoodDrop(const Ref<Customer>& customer);
    void OnCustomerWorkStarted(const CustomerAndAnimation& work);
    void OnSelfCookingStarted(const Ref<SelfCookingItemButton>& button);
    // Starts the recall and returns; the hearts go a moment later.
    void OnMinigameStarted() { StartRoutine(StopAllVFX()); }
    Routine StopAllVFX();

    /// Empty if the pool has none to give.
    Ref<RectTransform> SpawnHeart(bool isGolden, bool showTrail);
    void OnMoodIncreased(const Ref<Customer>& customer);
    void PopHeartFromHeroToCustomer(const Ref<Customer>& customer);
    void PopHeartFromStationToCustomer(const Ref<Station>& station, const Ref<Customer>& customer);
    void PopHeartToCustomer(Vector3 from, const Ref<Customer>& customer);
    void OnHeartReachedCustomer(const Ref<Customer>& customer);
    void PopCheckoutHeartToScore(const Ref<Customer>& customer);
    void PopHeartsFromPos(Vector3 pos);
    // `delay` is the gap between hearts in seconds, so callers that hold milliseconds divide by
    // 1000 first. `upFactor` may be negative, as it is for the time bonus.
    Routine ShowHeartsAtPos(Vector3 startPosition, int heartCount, float delay, float upFactor,
                            GameEvent<>* eventToSend);

    void OnNextClientCalled();
    void OnNextClientCreated() { OnNextClientCalled(); }
    void OnShowTimeBonus(const TimeBonus& timeBonus);
    void OnObjectiveProgress(const Ref<BaseObjective>& objective);
    void OnObjectiveEnded(const Ref<BaseObjective>& objective);
    // Takes its reference by value: the routine outlives the call that starts it, and a reference
    // parameter could dangle after the first wait.
    Routine ShowObjectiveEnd(Ref<BaseObjective> objective);
    void OnMouseFound(const Ref<FindTheMouseGame>& game);
    void OnMoleFound(const Ref<Transform>& mole);
    void OnStartOfShop();
    void OnScoreChanged(int score);
    void ShowStarReached(int star, bool isChallenge);
    void OnLastCustomerSpawned();
    // With a `delay` of zero or less the message comes at once.
    Routine ShowEndOfService(int delay);
    void OnQuickAssign(const Ref<Customer>& customer);
    void OnQuickService(const Ref<Customer>& customer);
    void OnQuickAction(const Ref<Customer>& customer);
    void OnCustomerSwap(const Ref<Customer>& customer);
    void OnReward(const GenericReward& reward);
    void ShowSimpleMessage(const FeedbackSimpleText& message);
    void OnCheckoutCombo(int combo);
    void OnStationaryCheckoutCombo(const StationaryCheckoutData& data) {
        StartRoutine(StationaryCheckoutComboRoutine(data));
    }
    // Receives a copy of the data, because the event's own object need not last until the golden
    // message is shown.
    Routine StationaryCheckoutComboRoutine(StationaryCheckoutData data);
    void OnProductServed(const IntAndCustomer& served);
    Routine ServiceChainComboRoutine(int combo);

    // The four places are filled through Describe. The text handlers use them without a test, so a
    // scene with this manager must set them all.
    Ref<Transform> messageFeedbackVFXAnchor;
    Ref<Transform> callClientMessagePosition;
    Ref<Transform> timeBonusHeartPosition;
    Ref<Transform> timeBonusMessagePosition;

    // Holds the quality's verdict alone. Ask VFXEnabled instead, which also allows for minigames.
    bool vfxEnabled = true;
    // The pools are null until OnEnable builds them, and are replaced each time it runs.
    Pool clickParticlesPool;
    Pool minigameClickParticlesPool;
    Pool spinningHeartsPool;
    Pool inWorldHeartVFXPool;
    Pool inWorldGoldenHeartVFXPool;
    Pool moodDropPool;
    Pool moodDropParticlesPool;
    // Filled by HeroBalloonAnchor when first needed.
    Ref<Hero> _hero;
    Ref<ScoreBar_InGame> _scoreBar;
    // The score up to which stars have been announced. While several are due at once it holds the
    // threshold of the last one shown, and not the real score.
    int previousScore = 0;
};
