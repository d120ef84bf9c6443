/*
 * Turns a request for a customer into a dressed figure on the floor and keeps the list of those
 * present. A request comes in through the events hooked in OnEnable and goes to Spawn, which picks
 * a spawn point, has InstantiateCustomer make the customer, then adds it to activeCustomers and
 * announces it. InstantiateCustomer settles the list first, then either builds figures from parts
 * or copies the templates of types; both ways dress several figures and keep the one least like
 * the characters already there. Customers leave activeCustomers through the exit and mood events.
 * The static queries read the singleton's state, so they work on whichever spawner is the
 * instance.
 */
#include "game/floor/customers/customer_spawner.h"

#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/assembly/character_builder.h"
#include "game/characters/character_parameters.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_look.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/mood/customer_mood_expression.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"

class PersistentCustomer;

namespace {

// The index is drawn from 0 up to the size, which Range must leave out: three entries give 0, 1 or
// 2. The list must not be empty, as at throws for any index then.
template <class T>
T DrawFrom(const std::vector<T>& list) {
    return list.at(Random().Range(0, static_cast<int>(list.size())));
}

// The figure must carry a Character; one without a body type gives an empty string, so names built
// from it just lack that part.
std::string BodyTypeOf(const SceneObject& figure) {
    const Ref<CharacterBodyType>& body = figure.Find<Character>()->BodyType();
    return body ? body->Name() : "";
}

/// Gives a figure all that a customer of that kind needs.
Ref<Customer> Equip(const Ref<SceneObject>& figure, const TypeInfo& kind) {
    using SceneObjectExtensions::EnsureExists;
    // The component is added by its runtime type, so that a kind such as PersistentCustomer comes
    // out as itself and not as a plain Customer.
    const Ref<Customer> customer = EnsureExists(figure, kind).As<Customer>();
    // The mood must exist before the UI and the expression, since both are initialised from it.
    const Ref<CustomerMood> mood = EnsureExists<CustomerMood>(figure);
    EnsureExists<CustomerMoodUI>(figure)->InitFrom(GameParameters::Instance()->defaultCustomerMoodUI, mood);
    EnsureExists<CustomerMoodExpression>(figure)->InitFrom(
        GameParameters::Instance()->defaultCustomerMoodExpression, mood);
    EnsureExists<CustomerMoodElementContainer>(figure);
    customer->LinkParameters();
    return customer;
}

// Takes in each Character found in the scene, not just those in activeCustomers, so residents made
// without Spawn count as well.
std::vector<CustomerLook> LooksOnTheFloor() {
    std::vector<CustomerLook> floor;
    for (const Ref<Character>& figure : FindAllOfType<Character>()) {
        floor.push_back(CustomerLook::Of(*figure->Owner()));
    }
    return floor;
}

/// How many figures a new customer may try on before it takes the one that is least like those on the floor.
constexpr int kLooksTried = 12;
/// A figure that shares no more features than this with anyone on the floor is taken at once.
constexpr int kStandsOut = 1;

/// A figure as it will look, and the outfit that it wears, if it was copied from a type.
struct Candidate {
    Ref<SceneObject> figure;
    std::optional<CustomerOutfit> outfit;
};

/// Dresses figures and keeps the one least like those on the floor, so that none reads as anyone there and
/// the same clothes or hair are not seen on everyone.
Candidate UnlikeAnyoneOnTheFloor(const std::function<Candidate()>& dress) {
    // Taken once, before the first figure is dressed, so that no try is measured against itself or
    // an earlier one.
    const std::vector<CustomerLook> floor = LooksOnTheFloor();
    Candidate best;
    // Starting from the largest int in each field lets the first dressed figure win, so a crowded
    // floor still yields a customer.
    constexpr int kNone = std::numeric_limits<int>::max();
    CustomerLook::Likeness bestLikeness{.readsAs = kNone, .most = kNone, .total = kNone};
    // Both conditions must hold to stop early: a kept likeness with readsAs 0 and most 1 ends the
    // search, while readsAs 0 with most 2, or readsAs 1 with most 1, goes on until twelve have
    // been tried.
    for (int tried = 0; tried < kLooksTried && (bestLikeness.readsAs > 0 || bestLikeness.most > kStandsOut);
         ++tried) {
        Candidate candidate = dress();
        // A dress that yields nothing ends the search; the best figure so far, if there is one, is
        // still returned.
        if (!candidate.figure) {
            break;
        }
        if (const auto likeness = CustomerLook::Of(*candidate.figure).LikenessTo(floor);
            likeness < bestLikeness) {
            // The swap leaves the beaten figure in candidate, where the code below destroys it. On
            // the first win best was empty, so candidate ends up empty and nothing is destroyed. A
            // candidate that loses is not swapped and is destroyed itself, so one figure at most
            // outlives the loop.
            std::swap(best, candidate);
            bestLikeness = likeness;
        }
        if (candidate.figure) {
            DestroyNow(candidate.figure);
        }
    }
    return best;
}

// Used when the list has character builders. Each try draws a builder anew, so the tries may
// differ in builder as well as in result. No outfit is recorded, since the figure was not copied
// from a type.
Ref<Customer> BuildCustomer(const TypeInfo& kind, const CustomerList& list, Vector3 position,
                            const CustomerParameters* parameters) {
    const Ref<SceneObject> figure =
        UnlikeAnyoneOnTheFloor([&] {
            return Candidate{DrawFrom(list.characterBuilders)->Build(position, true, true)->Owner()};
        }).figure;
    const Ref<Customer> customer = Equip(figure, kind);
    if (parameters) {
        customer->SetParameters(*parameters);
        figure->SetName(Format("Customer_{}_{}", BodyTypeOf(*figure), parameters->GetTime()));
    }
    return customer;
}

/// Of the type's outfits, the one in which it is least like those on the floor, so that it need not come in
/// the clothes of someone there; the one that its turn gave where no other does better.
std::optional<CustomerOutfit> LeastAlikeOutfit(const CustomerData& data,
                                               std::optional<CustomerOutfit> drawn) {
    if (!drawn || !data.customerTemplate) {
        return drawn;
    }
    const std::vector<CustomerLook> floor = LooksOnTheFloor();
    // Outfits are compared on the template's look alone, so no figure has to be instantiated for
    // each of them.
    const CustomerLook bare = CustomerLook::Of(*data.customerTemplate);
    auto likeness = [&](const CustomerOutfit& outfit) { return bare.Wearing(outfit).LikenessTo(floor); };
    CustomerLook::Likeness best = likeness(*drawn);
    for (const CustomerOutfit& other : data.outfits) {
        // Strictly less, so a tie keeps the outfit already held: if the drawn one and two others
        // score alike, the drawn one stays.
        if (const CustomerLook::Likeness each = likeness(other); each < best) {
            best = each;
            drawn = other;
        }
    }
    return drawn;
}

/// Copies the type's template and puts the outfit on, as `Customer::ChangeOutfit` does.
Candidate CopyFigure(const CustomerData& data, Vector3 position,
                     const std::optional<CustomerOutfit>& outfit) {
    if (!data.customerTemplate) {
        LogError("The customer template has not been assigned in the CustomerData");
        return {};
    }
    Candidate candidate{Instantiate(data.customerTemplate, position, Quaternion()), outfit};
    if (!candidate.outfit) {
        return candidate;
    }
    for (const auto& [part, material] : {std::pair("Head", &CustomerOutfit::headMaterial),
                                         std::pair("Body", &CustomerOutfit::bodyMaterial)}) {
        const Ref<Transform> found =
            TransformExtensions::FindRecursive(candidate.figure->GetTransform(), part);
        // A figure without that part, or whose part has no skinned renderer, keeps its template's
        // material there.
        if (const Ref<SkinnedMeshRenderer> renderer = found ? found->Find<SkinnedMeshRenderer>() : nullptr) {
            renderer->SetSharedMaterial((*candidate.outfit).*material);
        }
    }
    return candidate;
}

// Completes the one figure that was kept; those that were dropped never get customer components.
Ref<Customer> CopyCustomer(const TypeInfo& kind, const Candidate& copied,
                           const CustomerParameters* parameters, const Customer::Requirements& requirements) {
    const Ref<SceneObject>& figure = copied.figure;
    // With kind Customer, time 30 and body type Slim the name is "Customer 30 Slim"; without
    // parameters it is "Customer Slim".
    figure->SetName(kind.Name() + (parameters ? Format(" {} ", parameters->GetTime()) : " ") +
                    BodyTypeOf(*figure));
    const Ref<Customer> customer = Equip(figure, kind);
    if (parameters) {
        customer->SetParameters(*parameters, requirements);
    }
    // Needs the component that Equip added, and hands the customer the same outfit its figure was
    // chosen in.
    if (copied.outfit) {
        customer->ChangeOutfit(*copied.outfit);
    }
    return customer;
}

}  // namespace

void CustomerSpawner::Describe(Type<CustomerSpawner>& type) {
    type.Field("customerList", &CustomerSpawner::customerList);
    type.Field("spawnPoints", &CustomerSpawner::spawnPoints);
    type.Field("exitPoints", &CustomerSpawner::exitPoints);
    type.Field("angryExitPoints", &CustomerSpawner::angryExitPoints);
    type.Field("locationConstraints", &CustomerSpawner::locationConstraints);
}
REGISTER_TYPE(CustomerSpawner);

void CustomerSpawner::OnEnable() {
    // Customers left from an earlier enabling are forgotten, so ActiveClients starts from an empty
    // floor.
    activeCustomers.clear();
    const auto events = GameEventSystem::Context(this);
    events->spawnCustomer.AddListener({this, &CustomerSpawner::Spawn});
    events->createCustomer.AddListener({this, &CustomerSpawner::OnCreateCustomer});
    events->customerExit.AddListener({this, &CustomerSpawner::OnCustomerExit});
    events->moodDecreased.AddListener({this, &CustomerSpawner::OnMoodDecreased});
}

void CustomerSpawner::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Differs from the spawnCustomer event only in the suffix on the name; a failed spawn has been
// reported by Spawn already.
void CustomerSpawner::OnCreateCustomer(const Parameters& parameters) {
    if (const Ref<Customer> customer = Spawn(parameters)) {
        customer->SetName(customer->Name() + "_Created");
    }
}

// Also called with an empty customer when Spawn fails. Erasing a customer that is not in the list,
// such as a resident or one whose mood died earlier, changes nothing.
void CustomerSpawner::OnCustomerExit(const Ref<Customer>& customer) {
    std::erase(activeCustomers, customer);
}

// A customer whose mood is dead is dropped at once, without waiting for its customerExit.
void CustomerSpawner::OnMoodDecreased(const Ref<Customer>& customer) {
    if (customer && customer->mood->IsDead()) {
        std::erase(activeCustomers, customer);
    }
}

Ref<Customer> CustomerSpawner::Spawn(const Parameters& parameters) {
    const Ref<Customer> customer = InstantiateCustomer<Customer>(GetRandomSpawnPoint(), parameters, {});
    if (!customer) {
        GameEventSystem::Events().customerExit.Invoke({});
        return {};
    }
    customer->OnSpawn();
    SFXSingletonPlayer::StaticPlay(SoundParameters::Instance()->customerSpawnSFX,
                                   SoundParameters::Instance()->customerAMG);
    // Added before customerSpawned is raised, so that listeners who look at activeCustomers find
    // the newcomer there.
    activeCustomers.push_back(customer);
    GameEventSystem::Events().customerSpawned.Invoke(customer);
    return customer;
}

Ref<Customer> CustomerSpawner::InstantiateCustomer(const TypeInfo& kind,
                                                   const std::shared_ptr<AnchorPoint>& spawnPoint,
                                                   const Parameters& parameters,
                                                   const Ref<CustomerConstraint>& constraint) {
    const Customer::Requirements requirements =
        CustomerConstraint::GetRequirements(parameters.get(), {constraint});
    // The first requirement that is a spawn constraint chooses the list; later ones have no say in
    // it, and without one the spawner's own list is used.
    const auto chooser =
        std::ranges::find_if(requirements, [](const auto& it) { return it->IsSpawnConstraint(); });
    const Ref<CustomerList> list = chooser != requirements.end() ? (*chooser)->PreSpawn() : customerList;
    // Without a spawn point the customer is still made, at a default position.
    const Vector3 position = spawnPoint ? spawnPoint->WorldPosition() : Vector3();
    // Builders take precedence: when a list has both builders and customers, its customers are not
    // drawn from.
    if (!list->characterBuilders.empty()) {
        return BuildCustomer(kind, *list, position, parameters.get());
    }
    if (list->customers.empty()) {
        LogError("No customer in list " + list->Name());
        return {};
    }
    const Candidate copied = UnlikeAnyoneOnTheFloor([&] {
        // Each try takes a turn from the pool, including those whose figure is then dropped.
        const std::shared_ptr<CustomerData> type = DrawType(*list);
        return CopyFigure(*type, position, LeastAlikeOutfit(*type, type->DrawOutfit()));
    });
    return copied.figure ? CopyCustomer(kind, copied, parameters.get(), requirements) : nullptr;
}

// Deals types like cards: each draw leaves the pool, and the pool is refilled from the list only
// once it is empty. With A, B and C listed and C drawn last, the refill holds A and B, so C sits
// out that round. The list must not be empty, which InstantiateCustomer checks first.
std::shared_ptr<CustomerData> CustomerSpawner::DrawType(const CustomerList& list) {
    if (customersPool.empty()) {
        customersPool = list.customers;
        const auto last = std::ranges::find(customersPool, lastSpawnedCustomer);
        // Holding back the last type prevents a repeat across the refill. With a single type it
        // would empty the pool, so that type may repeat. Only the first match goes, so a type
        // listed twice can still follow itself.
        if (last != customersPool.end() && customersPool.size() >= 2) {
            customersPool.erase(last);
        }
    }
    const auto drawn = customersPool.begin() + Random().Range(0, static_cast<int>(customersPool.size()));
    // Saved before the erase, which invalidates the iterator. Despite its name, this is the type
    // drawn last, whether or not its figure was the one kept.
    lastSpawnedCustomer = *drawn;
    customersPool.erase(drawn);
    return lastSpawnedCustomer;
}

std::shared_ptr<AnchorPoint> CustomerSpawner::GetRandomSpawnPoint() const {
    if (spawnPoints.Count() == 0) {
        LogError("You must have at least 1 spawn point on Customer Spawner");
        return nullptr;
    }
    return spawnPoints.Item(Random().Range(0, spawnPoints.Count()));
}

std::shared_ptr<CustomerData> CustomerSpawner::GetRandomCustomerData() const {
    return DrawFrom(customerList->customers);
}

std::shared_ptr<AnchorPoint> CustomerSpawner::GetFarthestExitPoint(const Ref<CharacterBehaviour>& character,
                                                                   bool isAngry) {
    // Static, so that a leaving customer needs no spawner at hand; an instance must exist.
    const CustomerSpawner& spawner = *Instance();
    if (spawner.exitPoints.Count() == 0) {
        LogError("You must have at least 1 exit point on Customer Spawner");
        return nullptr;
    }
    // Angry exits are optional: an angry customer uses the ordinary ones when none are set. The
    // ordinary ones are required even for an angry customer, as the check above comes first.
    return (isAngry && spawner.angryExitPoints.Count() > 0 ? spawner.angryExitPoints : spawner.exitPoints)
        .FarthestNavmeshPoint(character);
}

bool CustomerSpawner::ActiveClients() {
    // False without a spawner. Empty entries are passed over, as a customer in the list may be
    // gone.
    return Instance() && std::ranges::any_of(instance->activeCustomers, [](const Ref<Customer>& customer) {
               return customer && !customer->IsExiting();
           });
}

Ref<Customer> CustomerSpawner::GetCustomerAskingFor(const Ref<Product>& product) {
    // A copy, so that residents can be appended without entering activeCustomers. Since the first
    // match wins, customers who arrived earlier come before later ones, and residents come last.
    std::vector<Ref<Customer>> candidates = Instance()->activeCustomers;
    for (const Ref<Component>& resident : FindAllOfType(TypeOf<PersistentCustomer>())) {
        candidates.push_back(resident.As<Customer>());
    }
    const auto found =
        std::ranges::find_if(candidates, [&](const auto& it) { return it && it->IsAskingFor(product); });
    return found != candidates.end() ? *found : nullptr;
}

void CustomerSpawner::SanityCheck() {
    Singleton::SanityCheck();
    if (spawnPoints.Count() == 0) {
        LogError(Name() + ": No Spawn point.");
    }
    if (exitPoints.Count() == 0) {
        LogError(Name() + ": No Exit point");
    }
    // Either source is enough, in line with InstantiateCustomer, which needs customers only when
    // there are no builders.
    if (!customerList || (customerList->customers.empty() && customerList->characterBuilders.empty())) {
        LogError(Name() + ": No customer list.");
    }
}
