/*
 * Ties events to the game's one bus and gives a short alias to each payload that the catalogue's
 * events can carry. An alias only names an instantiation of the template, so two aliases with the
 * same payload would be one type. The groups differ in how the payload is held: by `Ref` for
 * tracked classes, by shared pointer for plain shared things, and by value for the rest. Many
 * payload classes are merely declared ahead here, so code that looks inside such a payload must
 * include the header that defines it.
 */
#pragma once

#include "framework/core/events/core_event.h"
#include "framework/core/events/event_payloads.h"

/// The game's bus, for `GameEvent`, which is declared before it.
CoreEventSystem& GameEventRegistry();

/// An event of the game's bus.
template <class... Payload>
class GameEvent : public CoreEvent<Payload...> {
public:
    // Takes no arguments, so that the catalogue can declare each event as a plain field.
    // `GameEventRegistry` makes the bus on first use, and building the bus builds the catalogue,
    // whose fields come back through this line. That ends only because `Create` sets the instance
    // before it builds the holder; otherwise each field would start another bus. The holder
    // pointer is still null during that time, so nothing called from here may use
    // `GameEventSystem::Events()`. An event made outside the catalogue joins the same bus but
    // cannot be found by name.
    GameEvent() : CoreEvent<Payload...>(GameEventRegistry()) {}
};

// Components, assets, and interfaces of `Tracked` classes.
using AchievementEvent = GameEvent<Ref<AchievementDefinition>>;
using AchievementPageEvent = GameEvent<Ref<AchievementPage>>;
using CharacterDestinationEvent = GameEvent<Ref<ICharacterDestination>>;
using CompoundAsemblerEvent = GameEvent<Ref<CompoundAssembler>>;
using CookerClicked = GameEvent<Ref<CookerButton>>;
using CustomerEvent = GameEvent<Ref<Customer>>;
using EngineObjectEvent = GameEvent<Ref<Object>>;
using FindTheMouseGameEvent = GameEvent<Ref<FindTheMouseGame>>;
using GameButtonEvent = GameEvent<Ref<GameButton>>;
using GestureEvent = GameEvent<Ref<BaseGesture>>;
using HeroEvent = GameEvent<Ref<Hero>>;
using IngredientClicked = GameEvent<Ref<IngredientButton>>;
using InventoryEvent = GameEvent<Ref<Inventory>>;
using ItemButtonEvent = GameEvent<Ref<ItemButton>>;
using LevelEvent = GameEvent<Ref<Level>>;
using LocationEvent = GameEvent<Ref<Location>>;
using MiniGameEvent = GameEvent<Ref<MiniGame>>;
using MiniGameWindowEvent = GameEvent<Ref<MiniGameWindow>>;
using ObjectiveEvent = GameEvent<Ref<BaseObjective>>;
using PopupEvent = GameEvent<Ref<PopupBaseWindow>>;
using ProductClicked = GameEvent<Ref<ProductButton>>;
using ProductEvent = GameEvent<Ref<Product>>;
using RestockClicked = GameEvent<Ref<RestockButton>>;
using SceneObjectEvent = GameEvent<Ref<SceneObject>>;
using SelfCookingItemButtonEvent = GameEvent<Ref<SelfCookingItemButton>>;
using ServiceEvent = GameEvent<Ref<Service>>;
using ShakeEvent = GameEvent<Ref<ShakeParameters>>;
using SimpleGameEvent = GameEvent<Ref<SimpleGame>>;
using StationEvent = GameEvent<Ref<Station>>;
using TipEvent = GameEvent<Ref<TipDefinition>>;
using TransformEvent = GameEvent<Ref<Transform>>;
using TrayItemUIEvent = GameEvent<Ref<TrayItemUI>>;
using UpgradableEvent = GameEvent<Ref<IUpgradable>>;
using WorldMapDayButtonEvent = GameEvent<Ref<WorldMapDayButton_UI>>;

// Plain shared things.
using CompoundStepEvent = GameEvent<std::shared_ptr<CompoundRecipeStep>>;
using CustomerSpawnEvent = GameEvent<std::shared_ptr<CustomerParameters>>;
using DeliveryEvent = GameEvent<std::shared_ptr<Delivery>>;
using DifficultyEvent = GameEvent<std::shared_ptr<GameDifficulty>>;
using GodPerkEvent = GameEvent<std::shared_ptr<GodPerk>>;
using InventorySlotEvent = GameEvent<std::shared_ptr<InventorySlot>>;
using LootEvent = GameEvent<std::shared_ptr<LootObject>>;
using RestockEvent = GameEvent<std::shared_ptr<Restock>>;

// Values.
using CurrencyEvent = GameEvent<eCurrency>;
using CinematicToPlayEvent = GameEvent<eCinematicToPlay>;
using ColorEvent = GameEvent<Color>;
using CustomerTimedEvent = GameEvent<CustomerAndAnimation>;
using FeedbackMessageEvent = GameEvent<FeedbackSimpleText>;
using FollowPointsEvent = GameEvent<FollowPointsEventParams>;
using IntAndCustomerEvent = GameEvent<IntAndCustomer>;
using ItemButtonRestockEvent = GameEvent<ItemButtonRestock>;
using LootToInventoryEvent = GameEvent<LootAndInventorySlot>;
using QuaternionEvent = GameEvent<Quaternion>;
using RewardEvent = GameEvent<GenericReward>;
using StationaryCheckoutEvent = GameEvent<StationaryCheckoutData>;
using TimeBonusEvent = GameEvent<TimeBonus>;
using Vector2Event = GameEvent<Vector2>;
using Vector3Event = GameEvent<Vector3>;
using Vector4Event = GameEvent<Vector4>;
using VFXEvent = GameEvent<VFXPosition>;

namespace QXF {

using BoolEvent = GameEvent<bool>;
using FloatEvent = GameEvent<float>;
using IntArrayEvent = GameEvent<std::vector<int>>;
using IntEvent = GameEvent<int>;
using StringArrayEvent = GameEvent<std::vector<std::string>>;
using StringEvent = GameEvent<std::string>;

}  // namespace QXF
