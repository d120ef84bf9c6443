#pragma once

#include "framework/core/events/event_payloads.h"
#include "game/characters/character_behaviour.h"
#include "game/characters/space/figure_depth.h"

class EventHolder;

/// The player's figure. It turns taps into a queue of walks and works, whose head is the order that is being
/// carried out, and it owns the tray.
class Hero : public CharacterBehaviour {
public:
    static void Describe(Type<Hero>& type);
    /// Empty when there is none.
    static Ref<Hero> Instance() { return instance ? instance : nullptr; }

    /// Empty outside a level with customers.
    Ref<Inventory> GetInventory() const;

    bool UpdatesInMission() const override { return true; }
    void Tick() override;
    float Speed() const override;
    void OnActionFinished() override;
    /// Throws: the spawner gives the hero its controller.
    Ref<AnimatorController> GetDefaultAnimatorController() override;
    /// Drops the order while a mission waits for the hero.
    void EnqueueStateParam(Param param) override;
    void CinematicMoveTo(Vector3 worldPosition, float walkSpeed) override;
    virtual void ReplaceOnNavMesh(const Ref<Level>& level);

    /// Drops the running order without a mistake.
    void StopCurrentState();
    void IncreaseServiceChainCombo(const Ref<Customer>& customer);
    /// Whether a queued order will serve it.
    bool WillConsumeProduct(const Ref<Product>& product) const;
    bool WillConsumeAnyProductFromInventory() const;
    void DoDelivery(std::shared_ptr<Delivery> delivery);

    // Debug commands.
    static void ReplaceHeroOnNavMesh();
    static void DeleteAllPlayerData();

    static inline float speedBonus = 1;
    /// Sorting orders by which the figure is drawn nearer than it stands; 0 when no guest hides it.
    int InSightLift() const { return inSight.Lift(); }
    /// The sorting order at which the figure is drawn among the sprites of the room.
    int DrawnOrder() const;
    /// Whether the figure, as it is drawn, meets that rectangle of the room's plane (world units).
    bool FigureMeets(const Rect& area);
    /// Keeps the figure in sight of the guests as they stand once all have moved in this frame.
    static void KeepInSightOfTheLastSteps();
    bool aCustomerIsSelected = false;  ///< The next tap on a station is meant for that customer.

protected:
    void OnCreate() override;
    Routine Init() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildMachine();
    void ListenToTaps(EventHolder& events);
    void ListenToOwnWork(EventHolder& events);
    void ListenToLevel(EventHolder& events);
    bool IsInterruptible() const;
    void DropRunningOrder();
    /// Draws the figure over the guests that stand in front of it on screen. It may then be drawn over the
    /// seat of such a guest too: seeing where Kessa is matters more. Not over a guest who stands in front of
    /// furniture that hides part of her, such as the queue before the desk she works behind: she would be
    /// seen standing on it.
    void KeepInSight();
    /// Whether a piece of furniture that stands nearer than the figure, and not nearer than that depth,
    /// covers part of it on screen.
    bool FurnitureHidesFrom(float guestDepth);

    void OnStationClickReceived(const Ref<Station>& station);
    void QueueStationWork(const Ref<Station>& station);
    bool RepeatsLastStationOrder(const BaseParam& order) const;
    void RefuseUnfitStation(const Ref<Station>& station, const std::vector<Ref<Customer>>& activeCustomers);
    void OnServiceBalloonClicked(const Ref<Customer>& customer);
    void OnItemClickReceived(const Ref<GameButton>& button);
    void OnObjectiveClicked(const Ref<BaseObjective>& objective);
    void OnStationaryCheckout(const Ref<Customer>& customer);

    void OnHeroMistake();
    void OnHeroStartsMoving(const Ref<ICharacterDestination>& destination);
    void OnHeroArrivedAtDestination(const Ref<ICharacterDestination>& destination);
    void OnWorkStarting();
    void OnWorkFinished();
    void OnLootObject() { serviceChainCombo = 0; }
    Routine AnimatedTakeDelivery(std::shared_ptr<Delivery> delivery);

    void OnLevelLoaded(const Ref<Level>& level);
    void OnClearLevel();
    void OnStartOfShift();
    void OnLevelEnd();
    void RequestMissionStart();

    static inline Ref<Hero> instance;

    std::shared_ptr<Inventory> inventory;
    int serviceChainCombo = 0;         ///< Products served since the last one was fetched.
    float cineSpeed = -1;              ///< Used in cinematics, if above 0.
    bool isRequestingMission = false;  ///< A mission waits for the running order to end.
    FigureDepth inSight;               ///< Keeps the figure from being hidden by the guests in front of it.
    bool initialized = false;
};

/// A hero who works without ever walking.
class ImmobileHero : public Hero {
public:
    std::shared_ptr<MoveToParam> EnqueueCharacterDestination(Ref<ICharacterDestination>) override {
        return {};
    }
    void ReplaceOnNavMesh(const Ref<Level>& level) override;
};
