/*
 * Supplies the game's own choices to the general debug menu: which tabs show, which call builder
 * gathers parameters, and a single lasting instance. The manager is either made by Instance() or
 * registers itself in OnStart. MiniGameCheatLauncher uses that instance to start the launch
 * command when enabled and again after each finished minigame.
 */
#include "framework/services/debug/cheat_manager.h"

#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/vrax_call_builder.h"

class LevelScheduler;
class PerformanceManager;

REGISTER_TYPE(CheatManager);
REGISTER_TYPE(MiniGameCheatLauncher);

Ref<CheatManager> CheatManager::Instance() {
    if (!instance) {
        const Ref<SceneObject> object = SceneObject::Create("Cheat");
        Scenes::KeepAcrossLoads(object);
        instance = object->Add<CheatManager>();
    }
    return instance;
}

void CheatManager::OnStart() {
    // An instance made by Instance() may already be stored here, so only a different one is an
    // error.
    if (instance && instance != this) {
        throw std::logic_error("instance already existing");
    }
    instance = this;
    BaseCheatManager::OnStart();
}

std::shared_ptr<CallBuilder> CheatManager::GetBuilder(std::shared_ptr<const CheatInfo> cheatInfo) {
    for (const TypeInfo* type : AllTypes()) {
        // The first type found with a factory annotation decides the builder. cheatInfo is moved
        // only on the way out, so it is still intact for the default below.
        if (const auto* make = type->Annotation<VRAXCallBuilder::Factory>()) {
            return (*make)(std::move(cheatInfo));
        }
    }
    return std::make_shared<VRAXCallBuilder>(std::move(cheatInfo));
}

bool CheatManager::ShouldShowCategory(CheatCategory category) const {
    switch (category) {
        case CheatCategory::Time:
        case CheatCategory::Global:
        case CheatCategory::Data:
            return true;
        case CheatCategory::InGame:
            return static_cast<bool>(FindOfType<LevelScheduler>());
        case CheatCategory::Perf:
            // It is made on demand, so it is available wherever it can be made.
            return TypeOf<PerformanceManager>().CanCreate();
    }
    throw std::out_of_range("category");
}

void MiniGameCheatLauncher::OnEnable() {
    GameEventSystem::Events().miniGameFinished.AddListener({this, &MiniGameCheatLauncher::OpenLauncher},
                                                           this);
    OpenLauncher();
}

void MiniGameCheatLauncher::OnDisable() {
    // Matches the owner given to AddListener in OnEnable.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void MiniGameCheatLauncher::OpenLauncher() {
    CheatManager::Instance()->StartCheat("CheatLaunchMinigameWithParams");
}
