/*
 * Saves a location's purchases as text such as `Sofa;2,Lamp;0`, and puts them back on the objects.
 * LoadAndApplyLocationPurchases parses the text, collects the objects through FindAllUpgradables
 * and runs ApplyPurchases on each, matching by identifier. The order matters: the collection is
 * built back to front and walked back to front again, which puts buttons ahead of other objects
 * within each group. GeneratePurchaseList goes the other way, from the objects' levels to entries
 * that SaveLocationPurchases can write.
 */
#include <charconv>
#include <sstream>

#include "engine/device/preferences.h"
#include "framework/core/saves/player_data.h"
#include "game/floor/buttons/game_button.h"
#include "game/floor/shop/shop.h"
#include "game/flow/levels/level_visibility.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

using Purchase = Shop::Purchase;
using Upgradables = std::vector<Ref<IUpgradable>>;

std::string PurchasesKey(const std::string& locationName) {
    return locationName + "_Purchases";
}

/// None for an entry that the game cannot have written: it writes a name, the separator and a whole number,
/// which is negative for a thing that content keeps out of the shift. The level comes after the last
/// separator, so that a name may hold one.
std::optional<Purchase> ParsePurchase(std::string_view entry) {
    const size_t separator = entry.rfind(Purchase::upgradableSeparator);
    if (separator == entry.npos) {
        return std::nullopt;
    }
    int level = 0;
    const auto [end, error] =
        std::from_chars(entry.data() + separator + 1, entry.data() + entry.size(), level);
    // The number has to run to the end of the entry: `Sofa;2x` stops before the x and is refused,
    // while `Sofa;red;2` gives the name `Sofa;red` and level 2.
    if (error != std::errc() || end != entry.data() + entry.size()) {
        return std::nullopt;
    }
    return Purchase{std::string(entry.substr(0, separator)), level};
}

/// Applies the entries from `first` up to, but without, `last`, as far as there are any.
void ApplyLevels(IUpgradable& upgradable, int first, int last) {
    for (int level = std::max(first, 0); level < last && level < std::ssize(upgradable.AvailableUpgrades());
         ++level) {
        upgradable.ApplyUpgradeLevel(level);
    }
}

// A saved level replaces the object's own, and just the levels between them are applied. With own
// level 1, a saved 3 and two upgrades, the level is cut to 2 and entry 1 is applied. A negative
// level applies nothing, but is stored as it is.
void ApplyPurchases(IUpgradable& upgradable, const std::vector<Purchase>& purchases) {
    if (upgradable.GetSceneObject()->IsActive()) {
        ApplyLevels(upgradable, 0, upgradable.CurrentUpgradeLevel());
    }
    // Searched from the back, so the last of several entries with the same name counts.
    const auto purchase = std::ranges::find(purchases.rbegin(), purchases.rend(), upgradable.GetIdentifier(),
                                            &Purchase::upgradable_Identifier);
    if (purchase != purchases.rend()) {
        const int levelCount = static_cast<int>(upgradable.AvailableUpgrades().size());
        const int level = std::min(purchase->upgradable_CurrentUpgradeLevel, levelCount);
        ApplyLevels(upgradable, upgradable.CurrentUpgradeLevel(), level);
        upgradable.SetCurrentUpgradeLevel(level);
    }
    // Asked last, so that the answer can depend on the level set above.
    upgradable.DisplayUpgradable(upgradable.IsAvailableForGameplay());
}

Upgradables ButtonsFirst(Upgradables upgradables) {
    std::ranges::stable_partition(
        upgradables, [](const Ref<IUpgradable>& each) { return each.As<GameButton>() != nullptr; });
    return upgradables;
}

}  // namespace

void Shop::LoadAndApplyLocationPurchases(const std::string& locationName) {
    const std::vector<Purchase> purchases = LoadLocationPurchases(locationName);
    const Upgradables all = FindAllUpgradables();
    for (auto upgradable = all.rbegin(); upgradable != all.rend(); ++upgradable) {
        ApplyPurchases(**upgradable, purchases);
    }
}

std::vector<Purchase> Shop::LoadLocationPurchases(const std::string& locationName) {
    const std::string key = PurchasesKey(locationName);
    std::istringstream text(PlayerData::LoadString(key));
    std::vector<Purchase> purchases;
    bool isDamaged = false;
    // Empty text gives no entries and no damage, but an empty entry between two commas counts as
    // damaged.
    for (std::string entry; std::getline(text, entry, Purchase::PurchaseSeparator);) {
        if (const std::optional<Purchase> purchase = ParsePurchase(entry)) {
            purchases.push_back(*purchase);
        } else {
            isDamaged = true;
        }
    }
    if (isDamaged) {
        // Logged before the save below, because the message reads the stored text again.
        LogError(
            Format("Some of the saved purchases {} cannot be read: {}", key, PlayerData::LoadString(key)));
        // The damaged entries go, and the others are kept: a copy of the file holds them all.
        const Preferences::Transaction together;
        Preferences::DiscardDamaged(PlayerData::GetKeyForCurrentProfile(key, false));
        SaveLocationPurchases(locationName, purchases);
    }
    return purchases;
}

// Replaces the whole text, so `purchases` must hold all entries of the location. An identifier
// must not contain a comma, which would split its entry on loading.
void Shop::SaveLocationPurchases(const std::string& locationName, const std::vector<Purchase>& purchases) {
    std::string text;
    for (const auto& [identifier, level] : purchases) {
        if (!text.empty()) {
            text += Purchase::PurchaseSeparator;
        }
        text += identifier + Purchase::upgradableSeparator + std::to_string(level);
    }
    PlayerData::SaveString(PurchasesKey(locationName), text);
}

std::vector<Purchase> Shop::GeneratePurchaseList() {
    std::vector<Purchase> purchases;
    // Objects that the current level hides are included, as are those at level 0; a list without
    // them would drop their entries once saved.
    for (const Ref<IUpgradable>& upgradable : FindAllUpgradables()) {
        purchases.push_back({upgradable->GetIdentifier(), upgradable->CurrentUpgradeLevel()});
    }
    return purchases;
}

Upgradables Shop::FindAllUpgradables() {
    Upgradables collected = ButtonsFirst(FindAllOfType<IUpgradable>());
    for (const char* rootName : {"_____LD", "_____ENVIRONMENT_____"}) {
        if (const Ref<SceneObject> root = FindObject(rootName)) {
            std::ranges::copy(ButtonsFirst(root->FindAllInChildren<IUpgradable>(Search::All)),
                              std::back_inserter(collected));
        }
    }
    Upgradables found;
    // Going backwards keeps the last of several finds: A, B, A becomes A, B, and applying that in
    // reverse handles B before A.
    for (auto each = collected.rbegin(); each != collected.rend(); ++each) {
        if (!(*each)->AvailableUpgrades().empty() && std::ranges::count(found, *each) == 0) {
            found.push_back(*each);
        }
    }
    return found;
}

Upgradables Shop::FindValidUpgradables() {
    Upgradables valid = FindAllUpgradables();
    std::erase_if(valid, [](const Ref<IUpgradable>& upgradable) {
        const auto visibility = upgradable->GetSceneObject()->Find<LevelVisibility>();
        return visibility && visibility->ShouldHide(LevelScheduler::CurrentLevel());
    });
    return valid;
}
