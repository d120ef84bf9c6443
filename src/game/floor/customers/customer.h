#pragma once

#include "game/characters/character_behaviour.h"
#include "game/floor/customers/customer_parameters.h"
#include "game/floor/stations/checkout_station.h"

namespace engine {
class Canvas;
class Renderer;
}  // namespace engine
class CustomerConstraint;
class CustomerMaterialController;
class CustomerMood;
class CustomerMoodElementContainer;
class CustomerMoodUI;
struct CustomerOutfit;
class Luggage;
class Product;

/// A guest: it takes a seat, asks for a station and a service for each of its orders, pays and leaves.
class Customer : public CharacterBehaviour {
public:
    using Order = std::shared_ptr<CustomerParameters::Order>;
    using Requirements = std::vector<Ref<CustomerConstraint>>;

    static void Describe(Type<Customer>& type);
    /// Succeeds if each is asking for the kind of station that the other is at.
    static bool TryToSwapCustomersStations(const Ref<Customer>& customer1, const Ref<Customer>& customer2);
    static void ServeEveryone();

    void Tick() override;
    float Speed() const override { return speed * speedBonus; }
    void OnActionFinished() override;
    Ref<AnimatorController> GetDefaultAnimatorController() override { return {}; }
    virtual void OnEmptyQueueAfterActionFinished();
    virtual void OnMoodDeadWhileAsking();
    /// The current order is done or cancelled: on to the next, or to the checkout.
    virtual void ValidateCurrentOrder();

    void LinkParameters();
    void SetParameters(const CustomerParameters& given, const Requirements& requirements = {});
    void FulfillRequirement(const Requirements& requirements);
    void ChangeOutfit(const CustomerOutfit& outfit);
    void OnSpawn();

    /// Its own copy; null until it is given one.
    const std::shared_ptr<CustomerParameters>& Parameters() const { return parameters; }
    /// Null if it has none.
    Order currentOrder() const;
    /// Moves on to it; null, with no move, after the last.
    Order GetNextOrder();
    Param GetCurrentOrderParam() const;
    static Param GetStationParam(const Order& order);

    void DoCheckoutForStation();
    void DoCheckoutForStationary();
    void DoCheckoutImmediate() {}
    void GiveWaitingStation(const Ref<Station>& seat);
    void GiveCheckoutSpot(const std::shared_ptr<CheckoutStation::Spot>& spot);
    void MoveToNextSpot(const std::shared_ptr<CheckoutStation::Spot>& spot);
    /// Starts the walk to the farthest exit.
    void WalkToExit(bool isAngry);

    bool RequiresHero() const;
    bool IsAskingForStation() const;
    Ref<StationParameters> IsAskingForWhichStation() const;
    bool IsAskingFor(const Ref<Product>& product) const;
    bool IsExiting() const;
    int GetServicesCountOnCurrentStation() const { return 1; }

    void OnSelected();
    void OnDeselected();
    void OnPointerEnter();
    void OnPointerExit();
    void BlinkOutline();
    void StopBlinkOutline();
    void HighlightBlink();
    virtual void StopHighlightBlink();
    void HighlightFade();
    void StopHighlightFade();
    void StopAllHighlights();

    void CreateStationBalloon(const Ref<StationParameters>& stationParameters);
    void CreateServiceBalloon(const Ref<Service>& service);
    void DisplayMistake();
    /// Shows a copy of a UI template over its head, on a new canvas that is put in `canvas`.
    template <class T>
    Ref<T> DisplayOverheadTemplate(const Ref<T>& source, Ref<Canvas>& canvas) {
        return Ref<T>::Unchecked(DisplayOverhead(source, TypeOf<T>(), canvas));
    }

    const Ref<Luggage>& GetLuggage() const { return _luggage; }
    /// Throws the second time.
    void SetLuggage(const Ref<Luggage>& luggage);
    bool LuggageHasBeenSet() const { return _luggageSet; }
    void ChangeLuggageParent(const Ref<Transform>& parent, int frameDelay = 0);
    Ref<Transform> DepositLuggage(const Ref<Transform>& newParent);
    void PickupLuggage(const Ref<Transform>& luggage);

    /// An empty name ends the pose that it remembers.
    void SetCurrentWaitingAnimation(const std::string& name, bool value);
    void SetAnimatorSpeed(float animatorSpeed);
    void SetUpdatable(bool value) { notInSimpleGame = value; }
    /// A gesture game is being played for them.
    bool InSimpleGame() const { return !notInSimpleGame; }

    static inline float speedBonus = 1;
    /// The enabled ones, in the order in which they were enabled.
    static std::vector<Ref<Customer>> customers;

    Ref<CustomerMood> mood;
    Ref<CustomerMoodUI> moodUI;
    Ref<CustomerMoodElementContainer> moodElements;
    bool handUp = false;  ///< It is selected.
    Ref<Transform> luggageTransform;

protected:
    Routine Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void AddStates();

    std::shared_ptr<CustomerParameters> parameters;
    int currentOrderIndex = 0;

private:
    void UpdateAnimatorParameters();
    void OnMoodDecreased(const Ref<Customer>& customer);
    void OnDropLuggage(const Ref<Customer>& customer);
    void WalkToCheckoutSpot(const std::shared_ptr<CheckoutStation::Spot>& spot);
    void ServeByCheat();
    template <class F>
    void ForEachMaterialControler(F act);
    Ref<Component> DisplayOverhead(const Ref<Component>& source, const TypeInfo& type, Ref<Canvas>& canvas);
    Routine RoutineSetLuggageParentDelay(Ref<Transform> parent, int frameDelay);

    std::string currentWaitingAnimation;
    std::vector<Ref<CustomerMaterialController>> materialControlers;
    Ref<Renderer> headRenderer;
    Ref<Renderer> bodyRenderer;
    Ref<Luggage> _luggage;
    bool _luggageSet = false;
    bool notInSimpleGame = true;
};
