/*
 * Gives every hint its common life: Enable subscribes it, Tick offers it to the manager once it is
 * wanted and its level time has come, and Disable ends its subscriptions. The showing flag keeps a
 * hint on display from being requested again.
 */
#include "game/guidance/hints/game_hint.h"

#include "framework/core/events/game_event_system.h"
#include "game/floor/buttons/game_button.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/hints/hint_manager.h"

void GameHint::Enable() {
    const auto events = GameEventSystem::Context(this);
    // Disable is virtual, so a kind that overrides it gets its own cleanup at the end of the level
    // too.
    events->levelFinished.AddListener({this, &GameHint::Disable});
    Init(events);
}

void GameHint::Disable() {
    showingHint = false;
    GameEventSystem::UnregisterFromAllEvents(this);
}

bool GameHint::AbleToShowHint() const {
    return !showingHint && WantToShowHint() && LevelScheduler::LevelTime() >= showHintAtLevelTime();
}

void GameHint::Tick() {
    const Ref<HintManager> manager = HintManager::Instance();
    if (manager && AbleToShowHint()) {
        // The request passes on the manager's shared pointer, which `this` cannot supply, so the
        // list is searched for the same object. A hint outside the list is not requested.
        for (const std::shared_ptr<GameHint>& hint : manager->GetHints()) {
            if (hint.get() == this) {
                manager->RequestShowHint(hint);
            }
        }
    }
}

void GameHint::HideIfCurrent() {
    if (const Ref<HintManager> manager = HintManager::Instance()) {
        manager->RequestHideHint(*this);
    }
}

std::string GameHint::ToString() const {
    const Ref<GameButton> target = GetGameButtonHint();
    // Through a reference, typeid yields the derived kind, not GameHint.
    const GameHint& self = *this;
    return Format("{}{} : {} [{}] at {}", showingHint ? "* " : "", TypeOf(typeid(self)).Name(),
                  target ? target->Owner()->Name() : "none", Priority(), showHintAtLevelTime());
}
