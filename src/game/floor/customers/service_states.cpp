/*
 * Runs a treatment at a station, with the hero or without. With the hero, a guest shows the
 * ordered service in a balloon and waits for two events in turn, the hero starting and the hero
 * finishing; two flags record how far it has come. The second event starts a routine in which the
 * guest does its own part. Without the hero, that kind of routine starts at once. Both routines
 * raise customerFinishedWork and then call ValidateCurrentOrder, which is also where a cancelled
 * request goes.
 */
#include "game/floor/customers/service_states.h"

#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/characters/states/customer_params.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service.h"
#include "game/floor/tray/inventory.h"

namespace {

using Source = CustomerMood::MoodSource;

Vector3 HeroPosition() {
    return Hero::Instance()->GetTransform()->Position();
}

/// Some stations have a way into them, such as the steps of a bath.
Routine WalkStationPoints(Ref<Customer> customer, bool reverse) {
    // At a station without several points this ends at once, so callers can await it for every
    // station.
    if (customer->currentStation && customer->currentStation->HasMultipleCustomerPoints()) {
        co_await customer->GetCharacter()->FollowPoints(customer->currentStation->customerPoints,
                                                        customer->Speed(), reverse);
    }
}

// The event gets its own shared copy of the animation, so a listener that keeps it does not depend
// on the caller's object.
void AnnounceWork(const Ref<Customer>& customer, const TimedAnimation& animation) {
    GameEventSystem::Events().customerStartedWork.Invoke(
        {std::make_shared<TimedAnimation>(animation), customer});
}

}  // namespace

// The flags, the game and the service copy are set before the listeners are added, because the
// handlers read all of them.
void AskForServiceState::begin() {
    CustomerState::begin();
    heroStartedWork = heroFinishedWork = false;
    myParams = ParamAs<AskForServiceParam>();
    aGame.reset();
    serviceAsked = Assets::Copy(myParams->order->service);
    _customer->CreateServiceBalloon(serviceAsked);
    {
        const auto events = GameEventSystem::Context(this);
        events->workStarting.AddListener({this, &AskForServiceState::OnHeroStartsWorking});
        events->workFinished.AddListener({this, &AskForServiceState::OnHeroFinishedWorking});
        events->cancelAskForService.AddListener({this, &AskForServiceState::OnCancel});
    }
    StartMoodTimers(_customer->currentStation->parameters);
    GameEventSystem::Events().customerAskService.Invoke(_customer);
    GameEventSystem::Events().onServiceAsked.Invoke(serviceAsked);
}

void AskForServiceState::update(float dt) {
    // Once the hero has started, the expiry is not announced any more: GiveHeartForQuickness has
    // judged the speed by then.
    if (!heroStartedWork && !Service::forbidQuickService && Passes(serviceAsked->quickServiceTime, dt)) {
        GameEventSystem::Events().quickServiceExpired.Invoke(_customer);
    }
    if (_customer->mood->IsDead()) {
        _customer->OnMoodDeadWhileAsking();
    } else {
        CustomerState::update(dt);
    }
}

Ref<Product> AskForServiceState::GivenProduct() const {
    const Ref<ProductRequest> request = heroFinishedWork ? serviceAsked.As<ProductRequest>() : nullptr;
    return request ? request->product : nullptr;
}

void AskForServiceState::OnHeroStartsWorking(const Ref<GameButton>& button) {
    const Ref<Character> character = _customer->GetCharacter();
    const Ref<ProductRequest> request = serviceAsked.As<ProductRequest>();
    // The button is the station where the hero works, so a guest at another one ignores the event.
    // A second start is ignored too, as is one for a guest already at work or for a product that
    // the hero does not carry.
    if (heroStartedWork || button != _customer->currentStation || character->work ||
        (request && !Hero::Instance()->GetInventory()->ContainsProduct(request->product))) {
        return;
    }
    Hero::Instance()->IncreaseServiceChainCombo(_customer);
    heroStartedWork = true;
    // Has to come before PlaysMiniGame, which looks at aGame. With a mini-game the receive
    // animation is left out.
    StartGameIfAny();
    GameEventSystem::Events().heroStartedCustomerInteraction.Invoke(_customer);
    if (!PlaysMiniGame()) {
        serviceAsked->customerReceiveAnimation.StartPlayOn(character, HeroPosition());
    }
    GiveHeartForQuickness();
    _customer->mood->FreezeMood();
    character->CloseBalloon();
}

void AskForServiceState::StartGameIfAny() {
    if (const Ref<HeroService> service = serviceAsked.As<HeroService>()) {
        _customer->GetCharacter()->PlaySFX(service->onDeliveredSFX);
        if (service->HasGame()) {
            aGame = {service->resultGame, _customer};
            aGame->Execute();
        }
    }
}

// If quick service is forbidden, every start earns the heart. Otherwise the time must be strictly
// below the limit: with a limit of 4, a start at 3.9 earns it and one at 4.0 does not. A service
// marked specialQuickService then earns nothing here.
void AskForServiceState::GiveHeartForQuickness() {
    if (Service::forbidQuickService) {
        _customer->mood->IncreaseMood(Source::Hero, 1);
    } else if (timeInState < static_cast<float>(serviceAsked->quickServiceTime) &&
               !_customer->GetCharacter()->work && !serviceAsked->specialQuickService) {
        _customer->mood->IncreaseMood(Source::Hero, 1);
        GameEventSystem::Events().quickService.Invoke(_customer);
    }
}

void AskForServiceState::OnHeroFinishedWorking(const Ref<GameButton>& button) {
    // The exchange stands last so that the flag is set only for this guest's station and after a
    // start. Placed earlier, work finished at another station would mark this guest as served. It
    // also turns away a second finish.
    if (button != _customer->currentStation || !heroStartedWork || std::exchange(heroFinishedWork, true)) {
        return;
    }
    if (const Ref<ProductRequest> request = serviceAsked.As<ProductRequest>()) {
        GameEventSystem::Events().inventoryProductConsumed.Invoke(request->product);
        if (_customer->currentStation) {
            _customer->currentStation->ShowServed(request->product);
        }
    }
    StartRoutine(CustomerWorks(!PlaysMiniGame()));
}

// The guest walks in, works and walks out, each step awaited before the next. `givesHeart` is
// false after a mini-game, so no station heart is added here in that case.
Routine AskForServiceState::CustomerWorks(bool givesHeart) {
    const Ref<Character> character = _customer->GetCharacter();
    if (_customer->currentStation->HasMultipleCustomerPoints()) {
        co_await serviceAsked->customerReceiveAnimation.Stop(character);
    }
    co_await WalkStationPoints(_customer, false);
    // While this is set, OnHeroStartsWorking refuses the guest.
    character->work = true;
    character->PlaySFX(serviceAsked->onCustomerStartWorkingSFX);
    // A duration of 0 or less means that the guest has no work of its own: the receive animation
    // is stopped and customerStartedWork is not raised, but customerFinishedWork still follows
    // below.
    if (serviceAsked->customerWorkAnimation.duration <= 0) {
        co_await serviceAsked->customerReceiveAnimation.Stop(character);
    } else {
        AnnounceWork(_customer, serviceAsked->customerWorkAnimation);
        character->ClearCurrentFacialExpression();
        co_await serviceAsked->customerWorkAnimation.PlayOn(character, HeroPosition());
    }
    character->work = false;
    co_await WalkStationPoints(_customer, true);
    if (givesHeart && !serviceAsked->specialQuickService) {
        _customer->mood->IncreaseMood(Source::Station, 1);
    }
    _customer->mood->FreezeMood();
    if (_customer->currentStation) {
        _customer->currentStation->ClearServed();
    }
    GameEventSystem::Events().customerFinishedWork.Invoke(_customer);
    _customer->ValidateCurrentOrder();
}

void AskForServiceState::OnCancel(const Ref<Customer>& customer) {
    if (customer == _customer) {
        _customer->ValidateCurrentOrder();
    }
}

void SelfTreatmentState::begin() {
    CustomerState::begin();
    myParams = ParamAs<SelfTreatmentParam>();
    const Ref<Service>& ordered = myParams->order->service;
    // The station's own copy carries its upgrades.
    const Ref<Service> own =
        _customer->currentStation ? _customer->currentStation->GetServiceByName(ordered->Name()) : nullptr;
    _customer->mood->FreezeMood();
    // Without a station, or without a service of that name there, the ordered service supplies the
    // animation.
    StartRoutine(Play((own ? own : ordered)->customerWorkAnimation));
}

// The animation is taken by value, so the routine keeps its own copy for as long as it is
// suspended.
Routine SelfTreatmentState::Play(TimedAnimation animation) {
    const Ref<Service> service = myParams->order->service;
    co_await WalkStationPoints(_customer, false);
    AnnounceWork(_customer, animation);
    _customer->GetCharacter()->PlaySFX(service->onCustomerStartWorkingSFX);
    co_await animation.PlayOn(_customer->GetCharacter());
    co_await WalkStationPoints(_customer, true);
    GameEventSystem::Events().customerFinishedWork.Invoke(_customer);
    // An automatic service earns no heart for the station.
    if (!service->IsAutomatic) {
        _customer->mood->IncreaseMood(Source::Station, 1);
    }
    _customer->ValidateCurrentOrder();
}
