/*
 * Takes in a raw item, cooks it without the hero and keeps the result until it is collected or
 * spoils. The cookingItemReady event selects an entry and starts a flight, the landing starts the
 * Cook routine, and that moves the button from cooking to ready and, if it decays, to spoiled. A
 * tap on a ready item stops the routine, and the hero's finished work then executes the result.
 * From the flight until the end, currentCookingProcess marks the button as taken; the flags tell
 * the stages apart.
 */
#include "game/floor/cookers/self_cooking_item_button.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/hero/hero.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"

namespace {

// Given to the animator when no entry is being cooked; real entries count from 0.
constexpr int kEmptyIndex = -1;
constexpr int kLooksForClip = 12;

// Finds the first entry for the product. The position in the list is also the animator index, so
// reordering the entries changes which animation plays.
template <class Processes>
SelfCookingItemButton::Entry FindEntry(const Processes& processes, const LootObject& item) {
    for (int i = 0; i < std::ssize(processes); ++i) {
        if (processes[i]->cookingItem && processes[i]->cookingItem->product == item.product) {
            return {processes[i], i};
        }
    }
    return {};
}

}  // namespace

void SelfCookingItemButton::CookingProcess::Describe(Type<CookingProcess>& type) {
    type.Field("cookingItem", &CookingProcess::cookingItem);
    type.Field("overrideTransitionSprite", &CookingProcess::overrideTransitionSprite);
}
REGISTER_TYPE(SelfCookingItemButton::CookingProcess);

void SelfCookingItemButton::CookingToLoot::Describe(Type<CookingToLoot>& type) {
    type.Field("loot", &CookingToLoot::loot);
}
REGISTER_TYPE(SelfCookingItemButton::CookingToLoot);

void SelfCookingItemButton::CookingToRestock::Describe(Type<CookingToRestock>& type) {
    type.Field("restock", &CookingToRestock::restock);
}
REGISTER_TYPE(SelfCookingItemButton::CookingToRestock);

void SelfCookingItemButton::Describe(Type<SelfCookingItemButton>& type) {
    using Self = SelfCookingItemButton;
    type.Field("resultType", &Self::resultType);
    type.Field("cookingToLootItems", &Self::cookingToLootItems);
    type.Field("cookingToRestockItems", &Self::cookingToRestockItems);
    type.Field("transitionDuration", &Self::transitionDuration);
    type.Field("transitionUpFactor", &Self::transitionUpFactor);
    type.Field("selfCookingDuration", &Self::selfCookingDuration);
    type.Field("decays", &Self::decays);
    type.Field("readyDuration", &Self::readyDuration);
    type.Field("decayDuration", &Self::decayDuration);
    type.Field("clockPoint", &Self::clockPoint);
    type.Field("alwaysVisible", &Self::alwaysVisible);
    type.Field("brokenByChallenge", &Self::brokenByChallenge);
    type.Field("onCookingSFX", &Self::onCookingSFX);
    type.Field("onReadySFX", &Self::onReadySFX);
    type.Field("onDecaySFX", &Self::onDecaySFX);
    type.Method("ChallengeBreak", &Self::ChallengeBreak);
    type.Method("ChangeSpriteToCookingItem", &Self::ChangeSpriteToCookingItem);
    type.Method("ChangeSpriteToCookedItem", &Self::ChangeSpriteToCookedItem);
}
REGISTER_TYPE(SelfCookingItemButton);
REGISTER_ENUM(SelfCookingItemButton::eCookingResult, restock, loot);

void SelfCookingItemButton::OnCreate() {
    myAnimator = Find<Animator>();
    _spriteRenderer = Find<SpriteRenderer>();
    initialSprite = _spriteRenderer ? _spriteRenderer->GetSprite() : nullptr;
}

void SelfCookingItemButton::OnEnable() {
    isCooking = isDecayed = isReady = false;
    // With the flags gone, an entry that was left over would keep it busy for good.
    currentCookingProcess = nullptr;
    GameEventSystem::Context(this)->cookingItemReady.AddListener(
        {this, &SelfCookingItemButton::OnCookingItemReady});
    // A button without stock starts hidden, as it has nothing to give before something is cooked.
    if (!hasStock || initialQuantity <= 0) {
        ShowButton(false);
    }
    ItemButtonWithResult::OnEnable();
}

void SelfCookingItemButton::ShowButton(bool show) {
    EnableHitbox(show);
    // The hitbox follows the argument in either case, so an always visible button can be seen but
    // not tapped while it is empty.
    if (!alwaysVisible) {
        MaterialControlerSetObjectVisibility(show);
    }
}

bool SelfCookingItemButton::CanCook() const {
    // The entry is checked besides the flags because during the flight none of the flags is set
    // yet.
    return !brokenByChallenge && !isCooking && !isDecayed && !isReady && !currentCookingProcess;
}

SelfCookingItemButton::Entry SelfCookingItemButton::GetCookingProcess(const LootObject& item) const {
    if (ResultIsRestock()) {
        return FindEntry(cookingToRestockItems, item);
    }
    const Entry entry = FindEntry(cookingToLootItems, item);
    // An item in neither list is logged; one that only the restock list knows is passed over
    // quietly. The returned entry has no process in both cases.
    if (!entry.process && !FindEntry(cookingToRestockItems, item).process) {
        LogError("CookingToLoot was not found, be careful");
    }
    return entry;
}

std::shared_ptr<SelfCookingItemButton::CookingToLoot> SelfCookingItemButton::GetCookingToLoot(
    const Ref<Product>& product) const {
    const auto found = std::find_if(
        cookingToLootItems.rbegin(), cookingToLootItems.rend(),
        [&](const auto& entry) { return product && entry->loot && entry->loot->product == product; });
    return found == cookingToLootItems.rend() ? nullptr : *found;
}

// Null for a restock or when nothing is cooking, so callers can use it to ask whether the result
// is loot.
std::shared_ptr<LootObject> SelfCookingItemButton::CurrentLoot() const {
    const auto entry = std::dynamic_pointer_cast<CookingToLoot>(currentCookingProcess);
    return entry && ResultIsLoot() ? entry->loot : nullptr;
}

void SelfCookingItemButton::OnCookingItemReady(const std::shared_ptr<LootObject>& item) {
    const auto raw = std::dynamic_pointer_cast<CookingItem>(item);
    const Entry entry = raw ? GetCookingProcess(*raw) : Entry();
    // Comes before the busy check, so that a button which does not know the item ignores it
    // without reporting a mistake.
    if (!entry.process) {
        return;
    }
    if (!CanCook()) {
        raw->ReportRefusal(this);
        return;
    }
    // Taken before the flight, so that a second item cannot be sent here while the first is in the
    // air.
    currentCookingProcess = entry.process;
    ShowButton(false);
    SetAnimatorIndex(kEmptyIndex);
    FlyIn(*raw, entry.index);
}

void SelfCookingItemButton::FlyIn(const LootObject& item, int index) {
    const Ref<Sprite>& special = currentCookingProcess->overrideTransitionSprite;
    const Ref<SceneObject> flying =
        CreateFlyingSprite(special ? special : item.product->sprite, Color::White());
    const auto land = [self = Ref<SelfCookingItemButton>(this), flying, index] {
        Destroy(flying);
        // The button may have been destroyed or enabled anew during the flight. OnEnable clears
        // the entry, so a late landing only removes the flying sprite.
        if (self && self->currentCookingProcess) {
            self->StartSelfCooking(index);
        }
    };
    MoveTransformWithCMR::Instance()->MoveTransform(
        flying->GetTransform(), item.parentButton->GetTransform()->Position(), GetTransform()->Position(),
        transitionDuration, transitionUpFactor, land);
}

void SelfCookingItemButton::StartSelfCooking(int index) {
    selfCookingStartTimeInLevel = LevelScheduler::LevelTime();
    Play(onCookingSFX);
    LogInfo(StringExtensions::InGreen(Format("Setting animation index to {}", index)));
    SetAnimatorIndex(index);
    // Read afresh at each start, because ConsumeItem and Spoil put this sprite back at the end.
    initialSprite = _spriteRenderer ? _spriteRenderer->GetSprite() : nullptr;
    GameEventSystem::Events().selfCookingStarted.Invoke(this);
    // Set before the routine starts, since Cook clears it, and with a duration of 0 does so
    // without waiting.
    isCooking = true;
    // Undoes the hiding from OnCookingItemReady but leaves the hitbox off: the cooking is seen and
    // cannot be tapped.
    MaterialControlerShowObject();
    StartRoutine(Cook());
}

Routine SelfCookingItemButton::Cook() {
    // A duration of 0 makes the item ready at once, and also keeps the division in
    // FitClipToCookingTime from dividing by zero.
    if (selfCookingDuration > 0) {
        if (myAnimator) {
            Trigger("cooking");
            co_await FitClipToCookingTime();
        }
        co_await WaitForDurationInLevel(selfCookingDuration);
    }
    if (!hasStock) {
        // Counts the cooked item as one unit, which ConsumeItem takes off again.
        SetCurrentQuantity(1);
    }
    ShowButton(true);
    isCooking = false;
    isReady = true;
    Play(onReadySFX);
    // Without decay the routine ends here and the item stays ready until it is tapped.
    if (decays) {
        co_await WaitAndSpoil();
    }
}

Routine SelfCookingItemButton::FitClipToCookingTime() {
    // Looks once a frame, at most 12 times, for a clip that has a length. If none turns up, the
    // parameter keeps its value and the cooking goes on.
    for (int look = 0; look < kLooksForClip; ++look) {
        if (const Ref<AnimationClip> clip = myAnimator->CurrentClip(); clip && clip->Length() > 0) {
            // A clip of length 2 with a selfCookingDuration of 4000 gives 2 * 1000 / 4000 = 0.5.
            // The cast keeps the fraction.
            myAnimator->SetFloat("cookingDuration",
                                 clip->Length() * 1000 / static_cast<float>(selfCookingDuration));
            co_return;
        }
        co_await NextFrame();
    }
}

Routine SelfCookingItemButton::WaitAndSpoil() {
    // A tap that is accepted during this wait stops the routine, so the item no longer spoils.
    // Once isDecayed is set, OnClicked turns taps away and the decay runs to its end.
    co_await WaitForDurationInLevel(readyDuration);
    isDecayed = true;
    isReady = false;
    Trigger("decay");
    Play(onDecaySFX);
    co_await WaitForDurationInLevel(decayDuration);
    Spoil();
}

void SelfCookingItemButton::Spoil() {
    // Has to come before the entry is cleared below, as CurrentLoot reads it. The decay event is
    // what brings the CookerButton with the same product back; a restock raises none.
    if (const std::shared_ptr<LootObject> loot = CurrentLoot()) {
        loot->parentButton = this;
        GameEventSystem::Events().decay.Invoke(loot);
    }
    ChangeSprite(initialSprite);
    Trigger("reset");
    ShowButton(false);
    currentCookingProcess = nullptr;
    isCooking = isDecayed = isReady = false;
}

void SelfCookingItemButton::OnClicked() {
    if (isCooking || isDecayed || !isReady || !IsAvailable()) {
        return;
    }
    ItemButtonWithResult::OnClicked();
    // If the result cannot be taken now, isReady and the decay routine are left as they are, so
    // the item can be tapped again or spoil.
    if (!CanHeroWorkOnButton(Hero::Instance())) {
        return;
    }
    GameEventSystem::Events().selfCookingItemButtonPressed.Invoke(this);
    if (const std::shared_ptr<LootObject> loot = CurrentLoot()) {
        // Holds a tray slot from the tap on, so that later taps cannot fill it before the hero
        // gets here. A restock needs no slot.
        Hero::Instance()->GetInventory()->ReserveSlot(
            std::make_shared<Inventory::ProductReservation>(loot->product));
    }
    // Ends the decay wait, so that the item cannot spoil while the hero is on the way.
    StopAllRoutines();
    // Blocks a second tap. The entry stays set, so CanCook still refuses new items until the work
    // is finished.
    isReady = false;
}

GameButton::Orders SelfCookingItemButton::CreateStateParams() {
    return WorkOrder<WorkStateParam<SelfCookingItemButton>>(this);
}

// More than a query: a refused result makes the button ready again. With no entry or no result,
// availability alone decides.
bool SelfCookingItemButton::CanHeroWorkOnButton(const Ref<Hero>&) {
    if (!IsAvailable()) {
        return false;
    }
    const std::shared_ptr<ServiceResult> cooked =
        currentCookingProcess ? currentCookingProcess->GetResult() : nullptr;
    if (cooked && !cooked->CanExecute()) {
        // The tray has filled since the tap: it must be possible to tap again.
        isReady = true;
        return false;
    }
    return true;
}

void SelfCookingItemButton::OnWorkFinished(const Ref<GameButton>& button) {
    if (button != this || !IsAvailable()) {
        return;
    }
    if (const std::shared_ptr<CookingProcess> entry = currentCookingProcess; entry && entry->GetResult()) {
        // Button and origin are written before Execute, so that they describe this handover and
        // not an earlier one.
        entry->SetParentButton(this);
        entry->SetLootOrigin(LootObject::eLootOrigin::productButton);
        entry->GetResult()->Execute();
        // Lets CanCook accept the next item, as the tap has already cleared isReady.
        currentCookingProcess = nullptr;
    }
    Trigger("reset");
    SetAnimatorIndex(kEmptyIndex);
    ConsumeItem();
}

void SelfCookingItemButton::ConsumeItem() {
    // Without stock the one cooked item is used up and the button hides; with stock, 2 becomes 1.
    SetCurrentQuantity(hasStock ? CurrentQuantity() - 1 : 0);
    if (!IsAvailable()) {
        ChangeSprite(initialSprite);
        Trigger("took");
        ShowButton(false);
    }
}

// Describe registers this and ChangeSpriteToCookedItem by name, so a rename has to be made there
// too. Neither does anything once the entry has been cleared.
void SelfCookingItemButton::ChangeSpriteToCookingItem() {
    if (currentCookingProcess) {
        ChangeSprite(currentCookingProcess->cookingItem->product->sprite);
    }
}

void SelfCookingItemButton::ChangeSpriteToCookedItem() {
    if (const std::shared_ptr<LootObject> loot = CurrentLoot()) {
        ChangeSprite(loot->product->sprite);
    }
}

void SelfCookingItemButton::ChangeSprite(Ref<Sprite> sprite) {
    if (_spriteRenderer) {
        ShowSprite(*_spriteRenderer, std::move(sprite));
    }
}

// The animator is optional, and so is the sprite renderer: the stages run through without them.
void SelfCookingItemButton::SetAnimatorIndex(int index) const {
    if (myAnimator) {
        myAnimator->SetInt("index", index);
    }
}

void SelfCookingItemButton::Trigger(std::string_view trigger) const {
    if (myAnimator) {
        myAnimator->SetTrigger(trigger);
    }
}

void SelfCookingItemButton::Play(const Ref<SFX>& sfx) const {
    SFXSingletonPlayer::StaticPlay(sfx, audioMixerGroup);
}
