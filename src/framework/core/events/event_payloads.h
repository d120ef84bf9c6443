#pragma once

#include "framework/core/prelude.h"

class AchievementDefinition;
class AchievementPage;
class BaseGesture;
class BaseObjective;
class Character;
class CompoundAssembler;
class CookerButton;
class Customer;
class CustomerParameters;
class Delivery;
class FindTheMouseGame;
class GameButton;
class GameDifficulty;
class GodPerk;
class Hero;
class ICharacterDestination;
class IUpgradable;
class IngredientButton;
class Inventory;
class ItemButton;
class Level;
class Location;
class LootObject;
class MiniGame;
class MiniGameWindow;
class PopupBaseWindow;
class Product;
class ProductButton;
class Restock;
class RestockButton;
class SelfCookingItemButton;
class Service;
class ShakeParameters;
class SimpleGame;
class Station;
class TimedAnimation;
class TipDefinition;
class TrayItemUI;
class VFXTextWithScoreFeedbackUI;
class WorldMapDayButton_UI;

/// A nested class cannot be declared ahead, so these two are defined as `class nested::Slot {...}` and
/// aliased in their owners. Content picks handlers by the simple names.
namespace nested {
class Slot;
class Step;
}  // namespace nested

using InventorySlot = nested::Slot;
using CompoundRecipeStep = nested::Step;

enum class eCurrency { diamond, coin };
enum class eCinematicToPlay { intro, outro, tellstory, none };
enum class RewardType { Score };

struct CustomerAndAnimation {
    std::shared_ptr<const TimedAnimation> animation;  ///< A copy of the one that the customer plays.
    Ref<Customer> customer;
};

struct FeedbackSimpleText {
    std::string text;
    int delayBeforeDisappear = 0;  ///< Milliseconds.
};

struct FollowPointsEventParams {
    Ref<Character> character;
    int pointIndex = 0;
    bool reverse = false;
};

struct GenericReward {
    std::string ToString() const;

    RewardType type = RewardType::Score;
    std::string message;
    int value = 0;
    Vector3 origin;  ///< In the world.
};

struct IntAndCustomer {
    int serviceChainCombo = 0;
    Ref<Customer> customer;
};

struct ItemButtonRestock {
    Ref<ItemButton> button;
    int count = 0;
};

struct LootAndInventorySlot {
    std::shared_ptr<LootObject> loot;
    std::shared_ptr<InventorySlot> slot;
};

struct StationaryCheckoutData {
    Ref<Customer> customer;
    int checkoutStreak = 0;
    int goldenCheckoutStreak = 0;
};

/// One instalment of the bonus for finishing a shift early.
struct TimeBonus {
    /// Pays for what is left of the current level's time. The step that serves the customers defines it.
    static Routine GiveBonus();

    Ref<VFXTextWithScoreFeedbackUI> FeedbackVfxText;  ///< The score text that counts the bonus up.
    int messageIndex = 0;
    int messageCount = 0;
    int levelDuration = 0;      ///< Milliseconds.
    int levelTime = 0;          ///< The level clock when the bonus started.
    int timeChunkForBonus = 0;  ///< Milliseconds that are worth one chunk.
    int totalGivenBonus = 0;    ///< This instalment included.
    int pointsPerMessage = 0;
    float displayDuration = 0;  ///< Seconds until the next instalment.
};

struct VFXPosition {
    Ref<Transform> target;
    std::string particle;
};
