#include "game/floor/shop/shop.h"

#include <charconv>
#include <sstream>

#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/player_data.h"
#include "game/floor/shop/upgradable.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

std::optional<Shop::Purchase> ParsePurchase(std::string_view entry) {
    const size_t separator = entry.find(';');
    int level = 0;
    if (separator == entry.npos ||
        std::from_chars(entry.begin() + separator + 1, entry.end(), level).ec != std::errc()) {
        return std::nullopt;
    }
    return Shop::Purchase{std::string(entry.substr(0, separator)), level};
}

/// Applies the entries from `first` up to, but without, `last`, as far as there are any.
void ApplyLevels(IUpgradable& upgradable, int first, int last) {
    for (int level = std::max(first, 0); level < last && level < std::ssize(upgradable.AvailableUpgrades());
         ++level) {
        upgradable.ApplyUpgradeLevel(level);
    }
}

void ApplyPurchases(IUpgradable& upgradable, const std::vector<Shop::Purchase>& purchases) {
    if (upgradable.GetSceneObject()->IsActive()) {
        ApplyLevels(upgradable, 0, upgradable.CurrentUpgradeLevel());
    }
    const auto purchase = std::ranges::find(purchases.rbegin(), purchases.rend(), upgradable.GetIdentifier(),
                                            &Shop::Purchase::identifier);
    if (purchase != purchases.rend()) {
        const int level = std::min(purchase->level, static_cast<int>(upgradable.AvailableUpgrades().size()));
        ApplyLevels(upgradable, upgradable.CurrentUpgradeLevel(), level);
        upgradable.SetCurrentUpgradeLevel(level);
    }
    upgradable.DisplayUpgradable(upgradable.IsAvailableForGameplay());
}

}  // namespace

void Shop::StartShop() {
    Scenes::SetActive(Scenes::Find("MainFrame"));
    const Ref<SceneObject> shop = Instantiate(GameParameters::Instance()->shopTemplate);
    instance = shop->Find<Shop>();
    shop->SetName("Shop");
    GameEventSystem::Events().openShop.Invoke();
}

void Shop::LoadAndApplyLocationPurchases(const std::string& locationName) {
    const std::vector<Purchase> purchases = LoadLocationPurchases(locationName);
    const std::vector<Ref<IUpgradable>> upgradables = FindAllUpgradables();
    for (auto upgradable = upgradables.rbegin(); upgradable != upgradables.rend(); ++upgradable) {
        ApplyPurchases(**upgradable, purchases);
    }
}

std::vector<Shop::Purchase> Shop::LoadLocationPurchases(const std::string& locationName) {
    std::istringstream text(PlayerData::LoadString(locationName + "_Purchases"));
    std::vector<Purchase> purchases;
    for (std::string entry; std::getline(text, entry, ',');) {
        if (const std::optional<Purchase> purchase = ParsePurchase(entry)) {
            purchases.push_back(*purchase);
        }
    }
    return purchases;
}

std::vector<Ref<IUpgradable>> Shop::FindAllUpgradables() {
    std::vector<Ref<IUpgradable>> collected = FindAllOfType<IUpgradable>();
    for (const char* rootName : {"_____LD", "_____ENVIRONMENT_____"}) {
        if (const Ref<SceneObject> root = FindObject(rootName)) {
            std::ranges::copy(root->FindAllInChildren<IUpgradable>(Search::All),
                              std::back_inserter(collected));
        }
    }
    std::vector<Ref<IUpgradable>> upgradables;
    for (auto each = collected.rbegin(); each != collected.rend(); ++each) {
        if (!(*each)->AvailableUpgrades().empty() && std::ranges::count(upgradables, *each) == 0) {
            upgradables.push_back(*each);
        }
    }
    return upgradables;
}
