/*
 * Tracks which customer is walking to or using a station, finds stations by name or kind, and
 * prepares the hero's work there. ReserveStation names the customer, CustomerHasArrived turns that
 * reservation into occupancy, and FreeStation ends both. Enabled stations sit in one static list,
 * which the lookups search. The parameters hold the services a station gives, and both the hero's
 * work and the set-up checks are derived from them. A WaitingStation passes the pointer on to its
 * occupant and announces when that occupant leaves.
 */
#include "game/floor/stations/station.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/customers/checkout_states.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service.h"
#include "game/floor/services/service_result.h"
#include "game/floor/shop/shop_upgrade.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/parameters/sound_parameters.h"

namespace {

constexpr const char* kEnvironmentMaterial = "MAT_SpriteEnvironment";

// False for a service that the hero does not do or that has no result game. CreateStateParam and
// SanityCheck both use it, so the check asks for a simple game point for the same services that
// start such a game.
bool StartsSimpleGame(const Ref<Service>& service) {
    const Ref<HeroService> byHero = service.As<HeroService>();
    return byHero && byHero->resultGame && byHero->resultGame->IsSimpleGame();
}

}  // namespace

// A station that is disabled and enabled again moves to the end, which changes the outcome of
// lookups that depend on the order.
std::vector<Ref<Station>> Station::allStations;

void Station::Describe(Type<Station>& type) {
    type.Field("customerPoints", &Station::customerPoints);
    type.Field("simpleGamePoint", &Station::simpleGamePoint);
    type.Field("workClockAnchor", &Station::workClockAnchor);
    type.Field("luggagePoint", &Station::luggagePoint);
    type.Field("customerWaitingAnimation", &Station::customerWaitingAnimation);
    type.Field("ignoreCamForNextStation", &Station::ignoreCamForNextStation);
    type.Field("parameters", &Station::parameters);
    type.Field("servedPoint", &Station::servedPoint);
    type.Field("servedHeight", &Station::servedHeight);
    type.Field("servedScale", &Station::servedScale);
}
REGISTER_TYPE(Station);
REGISTER_TYPE(WaitingStation);

Ref<Station> Station::GetStation(const std::string& name) {
    // Searching from the back lets the station enabled last win when two share a name.
    const auto found = std::find_if(allStations.rbegin(), allStations.rend(),
                                    [&](const auto& it) { return it->Name() == name; });
    return found != allStations.rend() ? *found : nullptr;
}

void Station::GetMatchingStations(const Ref<StationParameters>& kind, std::vector<Ref<Station>>& list) {
    // Kinds are compared by name, so a station whose parameters were copied for an upgrade still
    // matches. An empty kind matches the stations without parameters.
    std::copy_if(
        allStations.rbegin(), allStations.rend(), std::back_inserter(list),
        [&](const Ref<Station>& station) { return StationParameters::AreEqual(station->parameters, kind); });
}

Ref<Station> Station::GetBestAvailableStationWithParameters(const Ref<StationParameters>& kind) {
    // The list is static to reuse its memory, so it must be cleared first: GetMatchingStations
    // only appends.
    static std::vector<Ref<Station>> matchingStations;
    matchingStations.clear();
    GetMatchingStations(kind, matchingStations);
    if (matchingStations.empty()) {
        throw std::runtime_error(Format(
            "No Station in the current location matches the StationParameters '{} (StationParameters)'.",
            kind ? kind->Name() : ""));
    }
    Ref<Station> best = matchingStations.front();
    // Back to the order of enabling. As only a strictly higher level replaces `best`, the station
    // enabled last wins a tie at the top level if it has that level, otherwise the earliest of
    // them does.
    std::ranges::reverse(matchingStations);
    for (const Ref<Station>& station : matchingStations) {
        best = station->currentUpgradeLevel > best->currentUpgradeLevel ? station : best;
    }
    // Runs only while the best one is taken. With levels 0, 2 and 1 and the level 2 station
    // occupied, the pass for 2 finds nothing and the pass for 1 returns the third station if it is
    // free, else the pass for 0 tries the first. If none is free, the taken best one is returned,
    // so callers must still check IsFree.
    for (int level = best->currentUpgradeLevel; level >= 0 && !best->IsFree(); --level) {
        for (const Ref<Station>& station : matchingStations) {
            if (station->currentUpgradeLevel == level && station->IsFree()) {
                return station;
            }
        }
    }
    return best;
}

void Station::OnEnable() {
    GameButton::OnEnable();
    // Even a station where customers treat themselves is accessible if it has hero points.
    accessibleByHero = NeedsHero() || heroPoints.Count() > 0;
    allStations.push_back(this);
}

void Station::OnDisable() {
    std::erase(allStations, this);
    GameButton::OnDisable();
}

// A single SelfTreatment among the services is enough to make the hero unnecessary. Without
// parameters the answer is true.
bool Station::NeedsHero() const {
    return !parameters || std::ranges::none_of(parameters->services, [](const Ref<Service>& service) {
        return static_cast<bool>(service.As<SelfTreatment>());
    });
}

std::optional<Vector3> Station::GetOccupantPosition() const {
    return occupant ? std::optional(occupant->GetTransform()->Position()) : std::nullopt;
}

// Drops the reservation too, so it also serves for a customer who never arrived.
void Station::FreeStation() {
    occupant = customerReservation = nullptr;
    ClearServed();
}

void Station::ShowServed(const Ref<Product>& product) {
    // The old picture goes first, so a product without a sprite leaves the station empty instead
    // of showing the previous one.
    ClearServed();
    if (!product || !product->sprite || servedPoint.Count() == 0) {
        return;
    }
    const Vector3 spot = servedPoint.WorldPosition();
    served = SceneObject::Create("Served", GetTransform());
    const Ref<SpriteRenderer> renderer = served->Add<SpriteRenderer>();
    renderer->SetSprite(product->sprite);
    // Drawn at the depth of its spot, a step in front of the furniture that stands there.
    renderer->SetSortingOrder(PlaneProj::Instance()->GetSortingOrder(spot.z) + 1);
    // The height moves only the picture: a spot at y 1 with a height of 0.8 puts it at 1.8, while
    // the depth still comes from the spot's z.
    served->GetTransform()->SetPosition({spot.x, spot.y + servedHeight, spot.z});
    served->GetTransform()->SetLocalScale(Vector3(servedScale, servedScale, 1));
}

void Station::ClearServed() {
    if (served) {
        // The field is emptied before the object is destroyed, so ShowsServed is false at once.
        Destroy(std::exchange(served, {}));
    }
}

void Station::CustomerHasArrived(const Ref<Customer>& customer) {
    // An arrival by anyone but the customer who holds the reservation is ignored. The exchange
    // clears the reservation in the same step, so the station is not reserved and occupied by the
    // same customer.
    if (customer == customerReservation) {
        occupant = std::exchange(customerReservation, {});
        occupant->currentStation = this;
    }
}

std::shared_ptr<AnchorPoint> Station::GetNearestCharacterPoint(Ref<CharacterBehaviour> character) {
    const bool isHero = static_cast<bool>(character.As<Hero>());
    if ((isHero ? heroPoints : customerPoints).Count() == 0) {
        throw std::runtime_error(
            Format("No {} defined at Station '{}'", isHero ? "heroPoints" : "customerPoints", Name()));
    }
    // The hero gets the nearest of several points, but a customer gets the first one, whatever the
    // distance.
    return isHero ? heroPoints.NearestNavmeshPoint(character) : customerPoints.Item(0);
}

bool Station::CanHeroWorkOnButton(const Ref<Hero>& hero) {
    // These refusals are silent. Only a product missing from the hero's inventory, below, makes
    // the customer show a mistake.
    if (isOutOfOrder || !occupant || occupant->IsInState<AskForCheckoutState>() ||
        occupant->GetCharacter()->work) {
        return false;
    }
    const Customer::Order order = occupant->currentOrder();
    const Ref<ProductRequest> request = order ? order->service.As<ProductRequest>() : nullptr;
    if (request && !hero->GetInventory()->ContainsProduct(request->product)) {
        occupant->DisplayMistake();
        return false;
    }
    return true;
}

GameButton::Orders Station::CreateStateParams() {
    throw std::logic_error("Unable to create a BaseParam for a Station without specifying the Service.");
}

std::shared_ptr<StationWorkStateParam> Station::CreateStateParam(const Ref<Customer>& customer) {
    const Customer::Order order = customer->currentOrder();
    if (!order || !order->service.As<HeroService>()) {
        return nullptr;
    }
    // The order only supplies the name. The service itself is taken from this station's
    // parameters, so its own animation and result game apply, and a service that it does not give
    // yields null.
    const Ref<HeroService> service = parameters->GetServiceByName(order->service->Name()).As<HeroService>();
    if (!service) {
        return nullptr;
    }
    const std::shared_ptr<StationWorkStateParam> work = StartsSimpleGame(service)
                                                            ? std::make_shared<HeroSimpleGameStateParam>(this)
                                                            : std::make_shared<StationWorkStateParam>(this);
    work->timedAnimation = service->heroTimedAnimation;
    work->customer = customer;
    return work;
}

Ref<Service> Station::GetServiceByName(const std::string& serviceName) const {
    // Empty entries are skipped. The first match wins here, while
    // StationParameters::GetServiceByName returns the last.
    const auto found = std::ranges::find_if(parameters->services,
                                            [&](const auto& it) { return it && it->Name() == serviceName; });
    return found != parameters->services.end() ? *found : nullptr;
}

void Station::SetIsOutOfOrder(bool isBroken, const std::vector<Ref<Service>>& unavailableServices) {
    // A repair must also name one of this station's services: a call with false and only other
    // services leaves the flag as it is.
    if (parameters && parameters->ContainsAny(unavailableServices)) {
        isOutOfOrder = isBroken;
    }
}

void Station::InstantiateStationParameters() {
    if (!parameters) {
        throw std::runtime_error("Station '" + Name() + "' has no StationParameters to instantiate!");
    }
    parameters = Assets::Copy(parameters);
}

void Station::ApplyUpgradeLevel(int upgrade) {
    GameButton::ApplyUpgradeLevel(upgrade);
    if (upgrade >= 0) {
        // The copy must come before the sprite is written, or the change would reach every station
        // that shares the same parameters. A negative level keeps the shared ones, and a level
        // beyond the list of upgrades makes `at` throw.
        InstantiateStationParameters();
        parameters->balloonSprite = availableUpgrades.at(upgrade)->balloonSprite;
    }
}

bool Station::OccupantAsksForStation() const {
    return IsOccupied() && occupant->IsAskingForStation();
}

void Station::OnPointerEnter() {
    // Remembers whether the button itself got the enter, since the occupant may begin to ask
    // before the pointer leaves.
    glowsForPointer = !OccupantAsksForStation();
    glowsForPointer ? GameButton::OnPointerEnter() : occupant->OnPointerEnter();
}

void Station::OnPointerExit() {
    if (OccupantAsksForStation()) {
        occupant->OnPointerExit();
    }
    // The pointer may have entered before the occupant began to ask.
    if (std::exchange(glowsForPointer, false) || !OccupantAsksForStation()) {
        GameButton::OnPointerExit();
    }
}

void Station::OnClicked() {
    GameButton::OnClicked();
    GameEventSystem::Events().stationClicked.Invoke(this);
}

void Station::ErrorBlink() {
    GameButton::ErrorBlink();
    SFXSingletonPlayer::StaticPlay(SoundParameters::Instance()->sendStationErrorSFX,
                                   SoundParameters::Instance()->stationAMG);
}

void Station::CheckServiceSetUp() {
    if (!parameters) {
        LogError("Station " + Name() + " has no station parameters set!");
    }
    // NeedsHero is also true without parameters, so such a station without hero points logs both
    // errors.
    if (heroPoints.Count() == 0 && NeedsHero()) {
        LogError("Station " + Name() + " has no hero points");
    }
}

void Station::SanityCheck() {
    GameButton::SanityCheck();
    CheckServiceSetUp();
    if (parameters && simpleGamePoint.Count() == 0 &&
        std::ranges::any_of(parameters->services, StartsSimpleGame)) {
        LogError("Station " + Name() + " must have a simple game point set!");
    }
    if (customerPoints.Count() == 0) {
        LogError("Station " + Name() + " has no customer point set!");
    }
    for (const Ref<Image>& image : FindAllInChildren<Image>()) {
        // An image without a sprite is skipped before its material is looked at.
        if (image->GetSprite() && image->GetMaterial()->Name() != kEnvironmentMaterial) {
            LogError(Format("Station {} has an image ({}) that doesn't use {}", Name(),
                            image->GetSprite()->Name(), kEnvironmentMaterial));
        }
    }
}

void WaitingStation::FreeStation() {
    if (IsOccupied()) {
        // Must precede the base call, which clears the occupant that the event carries. A seat
        // that is only reserved is freed without an event.
        GameEventSystem::Events().customerLeftWaitingStation.Invoke(GetOccupant());
    }
    Station::FreeStation();
}

void WaitingStation::OnPointerEnter() {
    if (IsOccupied()) {
        GetOccupant()->OnPointerEnter();
    }
}

void WaitingStation::OnPointerExit() {
    if (IsOccupied()) {
        GetOccupant()->OnPointerExit();
    }
}
