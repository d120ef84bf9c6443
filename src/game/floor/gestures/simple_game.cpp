/*
 * Plays a list of gestures one after another. SimpleGame::Play creates a runner on its own scene
 * object; the runner opens a pop-up, waits for its completion event and goes on to the next until
 * the list is used up. A data provider ties the game to its surroundings: the customer's one
 * suspends their updates at the start, places each pop-up at their station, and settles the
 * quick-action reward at the end.
 */
#include "game/floor/gestures/simple_game.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/customers/customer.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/gestures/gesture_placement.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

void CustomerSimpleGameDataProvider::OnStartGame() {
    customer->SetUpdatable(false);
}

void CustomerSimpleGameDataProvider::OnEndGame(int quickActionDeadLine) {
    // The customer may be gone by the time the last gesture completes.
    if (!customer) {
        return;
    }
    if (!customer->currentOrder()->service->specialQuickService) {
        // A game begun at level time 40000 with a quickActionTime of 5000 has its deadline at
        // 45000: ending at 44000 earns the mood point, ending at 45000 reports it expired. A
        // deadline of 0 does neither.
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
    // The index wraps: with two points, gestures 0, 1 and 2 use points 0, 1 and 0.
    const Vector3 onScreen =
        Camera::Main()->WorldToScreen(station.simpleGamePoint.Modulo(index)->WorldPosition());
    const Vector2 spot(onScreen);
    gesture->PlaceAt(spot, 1);
    // The callback holds its own reference to the guest, who may have left when it runs. It keeps
    // the station's spot too, so each new placement is measured from there and not from where the
    // plate last stood.
    gesture->placeWhileSettling = [guest = customer, spot](BaseGesture& shaped) {
        if (guest) {
            GesturePlacement::PlaceOnGuest(shaped, spot, *guest);
        }
    };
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
    // Without a quick action OnEndGame cannot give its mood point, so the maximum is one lower.
    return GameParameters::Instance()->maxMoodGainForSimpleGame - (quickActionTime <= 0 ? 1 : 0);
}

Ref<SimpleGameRunner> SimpleGame::Play(std::shared_ptr<ISimpleGameDataProvider> dataProvider) {
    const Ref<SceneObject> object = SceneObject::Create("SG_" + Name());
    // The provider is told before Execute, which may open the first gesture before it returns and
    // which takes over the pointer.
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
    // An absolute level time, with 0 kept to mean that there is no quick action.
    quickActionDeadLine =
        game->quickActionTime == 0 ? 0 : LevelScheduler::LevelTime() + game->quickActionTime;
    current = 0;
    playing = true;
    GameEventSystem::Events().simpleGameStarted.Invoke(game);
    // Comes last because an empty list ends the game at once, which sets playing back to false.
    NextGesture();
}

bool SimpleGameRunner::AnyPlaying() {
    // EndGame does not destroy its runner, so finding one is not proof that a game is on.
    return std::ranges::any_of(FindAllOfType<SimpleGameRunner>(),
                               [](const Ref<SimpleGameRunner>& runner) { return runner->playing; });
}

void SimpleGameRunner::Cancel() {
    playing = false;
    // The field is emptied before Close runs, so a second Cancel finds nothing to close.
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
    // StartGesture has already advanced current, so here it is the index of the next gesture, or
    // the list's size after the last.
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
    // The pop-up is placed before it is set up, since InitCircle takes a circle's centre from the
    // transform's position at that moment.
    _dataProvider->OnNewGesture(current, currentGesture);
    currentGesture->InitWithParams(parameters);
    ++current;
    currentGesture->onGestureComplete.AddListener({this, &SimpleGameRunner::NextGesture});
}

void SimpleGameRunner::EndGame() {
    // Cleared first, so that listeners to the events below no longer see this game as playing.
    playing = false;
    _dataProvider->OnEndGame(quickActionDeadLine);
    GameEventSystem::Events().simpleGameFinished.Invoke(simpleGame);
}

void SimpleGameRunner::OnClearLevel() {
    // The pop-up is on an object of its own, so it is destroyed separately. This path skips
    // OnEndGame and the finished event.
    Destroy(Owner());
    if (currentGesture) {
        Destroy(currentGesture->Owner());
    }
}
