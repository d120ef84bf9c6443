/*
 * Turns finished work into events or a started game. A result is asked first whether it can run,
 * which for a product depends on the hero's tray, and is then executed. Loot and restock results
 * change nothing themselves: they pass themselves to an event, and its listeners do the work. A
 * game needs a customer as well, so it runs through the small struct at the end instead of its own
 * Execute.
 */
#include "game/floor/services/service_result.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/result_game.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/parameters/game_parameters.h"

REGISTER_TYPE(ResultGame);

void LootObject::Describe(Type<LootObject>& type) {
    type.Field("product", &LootObject::product);
}
REGISTER_TYPE(LootObject);

void LootObject::Execute() {
    GameEventSystem::Events().loot.Invoke(SharedFrom(this));
}

int LootObject::GetMaxMoodGain() const {
    return GameParameters::Instance()->maxMoodGainForBasicService;
}

// Asking has a side effect: when all three conditions fail, `inventoryFull` is raised with the
// product. A full tray still passes if it holds a reservation for this product or if the hero is
// going to use up something from it.
bool LootObject::CanExecute() {
    const Ref<Hero> hero = Hero::Instance();
    const Ref<Inventory> tray = hero->GetInventory();
    if (tray->ContainsReservationFor(product) || !tray->IsFull() ||
        hero->WillConsumeAnyProductFromInventory()) {
        return true;
    }
    GameEventSystem::Events().inventoryFull.Invoke(product);
    return false;
}

std::string LootObject::ToString() const {
    return "Loot " + (product ? product->Name() : "");
}

void Restock::Describe(Type<Restock>& type) {
    type.Field("itemButtons", &Restock::itemButtons);
    type.Field("quantity", &Restock::quantity);
    type.Field("loop", &Restock::loop);
    type.Field("canBeStopped", &Restock::canBeStopped);
}
REGISTER_TYPE(Restock);

void Restock::Execute() {
    GameEventSystem::Events().restock.Invoke(SharedFrom(this));
}

bool Restock::ContainsItem(const Ref<ItemButton>& button) const {
    return std::ranges::count(itemButtons, button) > 0;
}

// With a maximum of 5, 3 in stock and 1 on the way, 4 < 5 asks for more; with 2 on the way it does
// not. Empty entries, inactive buttons and buttons without stock are passed over, so an empty list
// gives false.
bool Restock::AnyItemNeedsRestocking() const {
    return std::ranges::any_of(itemButtons, [](const Ref<ItemButton>& button) {
        return button && button->Owner()->IsActive() && button->hasStock &&
               button->CurrentQuantity() + button->PendingRestocks() < button->maxQuantity;
    });
}

std::string Restock::ToString() const {
    return Format("Restock {} to {} item buttons {}", quantity, itemButtons.size(), loop ? "loop" : "");
}

void StartGame::Describe(Type<StartGame>& type) {
    type.Field("gameTemplate", &StartGame::gameTemplate);
}
REGISTER_TYPE(StartGame);

void StartGame::Execute() {
    LogError("you can't Execute a StartGame on its own. Generate a StartGameWithClient");
}

// Needs a template, whereas the two type checks below answer false without one.
int StartGame::GetMaxMoodGain() const {
    return gameTemplate->GetMaxMoodGain();
}

bool StartGame::IsMiniGame() const {
    return gameTemplate && gameTemplate->GetType().IsA<MiniGame>();
}

bool StartGame::IsSimpleGame() const {
    return gameTemplate && gameTemplate->GetType().IsA<SimpleGame>();
}

std::string StartGame::ToString() const {
    return "Start game" + (gameTemplate ? gameTemplate->Name() : "");
}

// Does nothing when the game or its template is missing.
void StartGameWithClient::Execute() const {
    if (gameToStart && gameToStart->gameTemplate) {
        gameToStart->gameTemplate->PlayFor(customer);
    }
}
