#include "game/floor/gestures/simple_game.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/windows/popup_manager.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/floor/customers/customer.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

void CustomerSimpleGameDataProvider::OnStartGame() {
    customer->SetUpdatable(false);
}

void CustomerSimpleGameDataProvider::OnEndGame(int quickActionDeadLine) {
    if (!customer) {
        return;
    }
    if (!customer->currentOrder()->service->specialQuickService) {
        if (LevelScheduler::LevelTime() < quickActionDeadLine) {
            customer->mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
            GameEventSystem::Events().quickAction.Invoke(customer);
        } else if (quickActionDeadLine > 0) {
            GameEventSystem::Events().quickActionExpired.Invoke(customer);
        }
    }
    customer->SetUpdatable(true);
}

void CustomerSimpleGameDataProvider::OnNewGesture(int index, const Ref<BaseGesture>& gesture) {
    const Station& station = *customer->currentStation;
    if (station.simpleGamePoint.Count() == 0) {
        LogError("No simpleGamePoint defined on station " + station.Name());
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    const Vector3 onScreen = camera->WorldToScreen(station.simpleGamePoint.Modulo(index)->WorldPosition());
    gesture->GetTransform()->SetPosition({Vector2(onScreen), 0});
    StandClearOfTheHero(*gesture, *camera);
}

namespace {

/// Round the corners of a box in the world, on screen.
Bounds OnScreen(const Bounds& world, const Camera& camera) {
    const Vector3 first(Vector2(camera.WorldToScreen(world.min)), 0);
    Bounds seen{first, first};
    for (const Vector3& corner : {world.max, Vector3(world.min.x, world.max.y, world.min.z),
                                  Vector3(world.max.x, world.min.y, world.max.z)}) {
        seen.Encapsulate(Vector3(Vector2(camera.WorldToScreen(corner)), 0));
    }
    return seen;
}

/// What the part named so draws, on screen.
std::optional<Bounds> PartOnScreen(const Character& figure, std::string_view name, const Camera& camera) {
    const Ref<Transform> part = TransformExtensions::FindRecursive(figure.GetTransform(), name);
    const Ref<MeshRenderer> drawn = part ? part->FindInChildren<MeshRenderer>() : nullptr;
    return drawn && drawn->IsActiveAndEnabled() ? std::optional(OnScreen(drawn->WorldBounds(), camera))
                                                : std::nullopt;
}

/// The span of the figure's body across the screen, whatever its pose: its joints, and the head, which a skin
/// does not bend.
std::optional<std::pair<float, float>> BodyAcross(const Character& figure, const Camera& camera) {
    std::optional<std::pair<float, float>> across;
    auto add = [&](float x) {
        across =
            across ? std::pair(std::min(across->first, x), std::max(across->second, x)) : std::pair(x, x);
    };
    if (const Ref<Transform> skeleton =
            TransformExtensions::FindRecursive(figure.GetTransform(), "Skeleton")) {
        for (const Ref<Transform>& joint : skeleton->FindAllInChildren<Transform>()) {
            add(camera.WorldToScreen(joint->Position()).x);
        }
    }
    for (const Ref<MeshRenderer>& part : figure.FindAllInChildren<MeshRenderer>()) {
        if (part->IsActiveAndEnabled() && !part.As<SkinnedMeshRenderer>()) {
            const Bounds seen = OnScreen(part->WorldBounds(), camera);
            add(seen.min.x);
            add(seen.max.x);
        }
    }
    return across;
}

}  // namespace

// Kessa stands beside the guest she treats, and the player must see her face as she works: the gesture moves
// away from her head along the guest's body until it clears her, its middle still on the guest.
void CustomerSimpleGameDataProvider::StandClearOfTheHero(BaseGesture& gesture, const Camera& camera) const {
    const Ref<Hero> hero = Hero::Instance();
    const Ref<Character> kessa = hero ? hero->GetCharacter() : nullptr;
    const Ref<Character> guest = customer->GetCharacter();
    const std::optional<Bounds> head = kessa ? PartOnScreen(*kessa, "Head", camera) : std::nullopt;
    const std::optional<std::pair<float, float>> body = guest ? BodyAcross(*guest, camera) : std::nullopt;
    if (!head || !body) {
        return;
    }
    Bounds seen{gesture.GetRect()->WorldCorners()[0], gesture.GetRect()->WorldCorners()[0]};
    for (const Vector3& corner : gesture.GetRect()->WorldCorners()) {
        seen.Encapsulate(corner);
    }
    // She leans in as she starts to work, so the gap is kept from where her head stands now.
    const float gap = kClearOfTheHero * static_cast<float>(Screen::Height());
    if (!Meet(seen, {head->min - Vector3(gap, 0, 0), head->max + Vector3(gap, 0, 0)})) {
        return;
    }
    const float middle = (seen.min.x + seen.max.x) / 2;
    const bool headLeft = head->min.x + head->max.x < seen.min.x + seen.max.x;
    const float wanted = headLeft ? head->max.x + gap - seen.min.x : head->min.x - gap - seen.max.x;
    // Well inside the body, which breathes and sways as the treatment goes on.
    const float inside = kWithinTheBody * (body->second - body->first);
    const float moved = std::clamp(middle + wanted, body->first + inside, body->second - inside) - middle;
    if ((moved > 0) == headLeft) {
        gesture.GetTransform()->SetPosition(gesture.GetTransform()->Position() + Vector3(moved, 0, 0));
    }
}

Ref<BaseGesture> CustomerSimpleGameDataProvider::GetTemplate(GestureType gestureType) {
    return GameParameters::Instance()->GetTemplateForGesture(gestureType);
}

void SimpleGame::Describe(Type<SimpleGame>& type) {
    type.Field("quickActionTime", &SimpleGame::quickActionTime);
    type.Field("gesturesParameters", &SimpleGame::gesturesParameters);
    AddCheat(type, CheatCategory::InGame, "FinishSimpleGame", &FinishSimpleGame);
}
REGISTER_TYPE(SimpleGame);

void SimpleGame::FinishSimpleGame() {
    for (const Ref<BaseGesture>& gesture : FindAllOfType<BaseGesture>()) {
        gesture->CheatFinish();
    }
}

int SimpleGame::GetMaxMoodGain() const {
    return GameParameters::Instance()->maxMoodGainForSimpleGame - (quickActionTime <= 0 ? 1 : 0);
}

Ref<SimpleGameRunner> SimpleGame::Play(std::shared_ptr<ISimpleGameDataProvider> dataProvider) {
    const Ref<SceneObject> object = SceneObject::Create("SG_" + Name());
    dataProvider->OnStartGame();
    const Ref<SimpleGameRunner> runner = object->Add<SimpleGameRunner>();
    runner->Execute(this, std::move(dataProvider));
    return runner;
}

void SimpleGame::PlayFor(const Ref<Customer>& customer) {
    Play(std::make_shared<CustomerSimpleGameDataProvider>(customer));
}

REGISTER_TYPE(SimpleGameRunner);

void SimpleGameRunner::Execute(const Ref<SimpleGame>& game,
                               std::shared_ptr<ISimpleGameDataProvider> provider) {
    simpleGame = game;
    _dataProvider = std::move(provider);
    quickActionDeadLine =
        game->quickActionTime == 0 ? 0 : LevelScheduler::LevelTime() + game->quickActionTime;
    current = 0;
    playing = true;
    GameEventSystem::Events().simpleGameStarted.Invoke(game);
    NextGesture();
}

bool SimpleGameRunner::AnyPlaying() {
    return std::ranges::any_of(FindAllOfType<SimpleGameRunner>(),
                               [](const Ref<SimpleGameRunner>& runner) { return runner->playing; });
}

void SimpleGameRunner::Cancel() {
    playing = false;
    if (const Ref<BaseGesture> gesture = std::exchange(currentGesture, {})) {
        gesture->Close();
    }
}

void SimpleGameRunner::OnEnable() {
    GameEventSystem::Context(this)->onClearLevel.AddListener({this, &SimpleGameRunner::OnClearLevel});
}

void SimpleGameRunner::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void SimpleGameRunner::NextGesture() {
    if (currentGesture) {
        currentGesture->onGestureComplete.RemoveListener({this, &SimpleGameRunner::NextGesture});
    }
    if (current >= std::ssize(simpleGame->gesturesParameters)) {
        EndGame();
    } else if (const int delay = simpleGame->gesturesParameters[current].delay; delay > 0) {
        StartRoutine(StartGestureAfter(delay));
    } else {
        StartGesture();
    }
}

Routine SimpleGameRunner::StartGestureAfter(int delay) {
    co_await Seconds(delay / 1000.f);
    StartGesture();
}

void SimpleGameRunner::StartGesture() {
    const GestureParameters& parameters = simpleGame->gesturesParameters.at(current);
    currentGesture = PopupManager::PopWindow(_dataProvider->GetTemplate(parameters.gestureType), true);
    _dataProvider->OnNewGesture(current, currentGesture);
    currentGesture->InitWithParams(parameters);
    ++current;
    currentGesture->onGestureComplete.AddListener({this, &SimpleGameRunner::NextGesture});
}

void SimpleGameRunner::EndGame() {
    playing = false;
    _dataProvider->OnEndGame(quickActionDeadLine);
    GameEventSystem::Events().simpleGameFinished.Invoke(simpleGame);
}

void SimpleGameRunner::OnClearLevel() {
    Destroy(Owner());
    if (currentGesture) {
        Destroy(currentGesture->Owner());
    }
}
