/*
 * Serves the line at the checkout desk for as long as the hero stays there. While nobody is being
 * checked out, update either ends the order or starts a routine for the first customer who is
 * ready. The routine announces the work and plays the animation, but it is the customerCheckout
 * event that counts the customer and lets update go on to the next one. The flag
 * checkingOutSomeone ties the two together. The combo grows from begin to end and is reported when
 * the state ends.
 */
#include "game/floor/hero/hero_checkout_state.h"

#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/character.h"
#include "game/floor/hero/hero.h"
#include "game/floor/stations/checkout_station.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"

namespace {

constexpr AnimatorId checkoutAnimatorHash = "checkout";
constexpr AnimatorId leftRightAnimatorHash = "leftRight";

}  // namespace

void HeroCheckoutState::begin() {
    CharacterState::begin();
    _hero = _context.As<Hero>();
    checkoutStation = CheckoutStation::Instance();
    checkingOutSomeone = false;
    _context->GetCharacter()->work = false;
    checkoutCombo = 0;
    // Everything after this uses _hero without a check, so the order is given up before the state
    // listens to any event.
    if (!_hero) {
        LogError("Entering the Hero State 'HeroCheckoutState' not as a Hero.");
        _context->OnActionFinished();
        return;
    }
    GameEventSystem::Context(this)->customerCheckout.AddListener(
        {this, &HeroCheckoutState::OnCustomerCheckout});
    if (checkoutStation->FirstCustomerIsReadyToCheckout()) {
        CheckoutCustomer();
    }
}

void HeroCheckoutState::update(float) {
    if (checkingOutSomeone) {
        return;
    }
    // The running order is itself in the queue, so a count above 1 means that another one waits
    // behind it. With a count of 1 and a customer who is waiting but not ready yet, neither branch
    // applies and the hero stays at the desk.
    if (_hero->StateQueueCount() > 1 || !checkoutStation->ACustomerIsWaitingToCheckout()) {
        _hero->GetCharacter()->AnimatorSetBool(checkoutAnimatorHash, false);
        _hero->OnActionFinished();
    } else if (checkoutStation->FirstCustomerIsReadyToCheckout()) {
        CheckoutCustomer();
    }
}

void HeroCheckoutState::CheckoutCustomer() {
    checkingOutSomeone = true;
    StartRoutine(CheckoutRoutine());
}

Routine HeroCheckoutState::CheckoutRoutine() {
    const Ref<Character> character = _hero->GetCharacter();
    character->AnimatorSetFloat(leftRightAnimatorHash, checkoutStation->heroCheckoutWithRightHand ? 1 : -1);
    character->AnimatorSetBool(checkoutAnimatorHash, true);
    GameEventSystem::Events().workStarting.Invoke(checkoutStation);
    if (checkoutStation->heroCheckoutAnimation.duration > 0) {
        co_await checkoutStation->heroCheckoutAnimation.PlayOn(character);
    }
    GameEventSystem::Events().workFinished.Invoke(checkoutStation);
    // The customer gave up meanwhile, and nobody is going to pay.
    if (!checkoutStation->FirstCustomerIsReadyToCheckout()) {
        // No payment will clear the flag for this customer, and while it is set update returns
        // early, so the hero would be stuck at the desk.
        checkingOutSomeone = false;
    }
}

void HeroCheckoutState::OnCustomerCheckout() {
    ++checkoutCombo;
    // With a start of 3, the first two customers raise no event, the third raises it with 3 and
    // the fourth with 4.
    if (checkoutCombo >= GameParameters::Instance()->checkoutComboStartsOnClient) {
        GameEventSystem::Events().checkoutComboEvent.Invoke(checkoutCombo);
    }
    checkingOutSomeone = false;
}

void HeroCheckoutState::end() {
    if (checkoutCombo > 0) {
        GameEventSystem::Events().endCheckoutSerie.Invoke(checkoutCombo);
    }
    PlayComboVoice();
    CharacterState::end();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void HeroCheckoutState::PlayComboVoice() const {
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    // With a start of 3 and four voices, a combo of 3 plays voice 0, and a combo of 9 gives 6,
    // which is capped to voice 3. A shorter combo gives a negative number and has to be ruled out
    // before the conversion to size_t, which would turn it into a huge index.
    const int beyondStart = checkoutCombo - GameParameters::Instance()->checkoutComboStartsOnClient;
    if (const auto& voices = sounds->comboCheckoutVoiceSFX; !voices.empty() && beyondStart >= 0) {
        SFXSingletonPlayer::StaticPlay(voices[std::min<size_t>(beyondStart, voices.size() - 1)],
                                       sounds->checkoutVoiceAMG);
    }
}
