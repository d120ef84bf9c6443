#include "game/floor/mood/tutorial_mood.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/guidance/feedback/vfx_manager.h"

namespace {

constexpr float kCheckoutArc = -1;  // As a customer's hearts leave at the checkout.

}  // namespace

void TutorialMood::Describe(Type<TutorialMood>& type) {
    type.Field("tutorialMaxHearts", &TutorialMood::tutorialMaxHearts);
    type.Field("startHearts", &TutorialMood::startHearts);
}
REGISTER_TYPE(TutorialMood);

void TutorialMood::OnEnable() {
    InitWithHeartsAndCustomer(startHearts, tutorialMaxHearts, nullptr);
    WireMoodUI();
}

void TutorialMood::WireMoodUI() {
    moodUI = Find<CustomerMoodUI>();
    if (!moodUI) {
        return;
    }
    // No customer sets this bar up, so the mood does: with the shift's usual hearts unless it has its own.
    const Ref<CustomerMoodUI>& usual = GameParameters::Instance()->defaultCustomerMoodUI;
    moodUI->InitFrom(moodUI->HasHeartTemplate() || !usual ? moodUI : usual, this);
}

void TutorialMood::IncreaseMood() {
    SetFullHearts(fullHearts() + 1);
}

void TutorialMood::Checkout() {
    StartRoutine(PayOut());
}

Routine TutorialMood::PayOut() {
    const int hearts = GetTotalHearts();
    if (moodUI) {
        moodUI->FadeEmptyHearts();
    }
    const Ref<Character> character = Find<Character>();
    for (int i = 0; i < hearts; ++i) {
        const Ref<VFXManager> vfx = VFXManager::Instance();
        if (character && vfx) {
            const Vector3 heart =
                character->GetBalloonAnchorPosition() + (moodUI ? moodUI->FirstHeartPosition() : Vector3());
            vfx->PopHeartFromPositionToScore(IsGolden(),
                                             PlaneProj::Instance()->WorldToRect(heart, vfx->heartVFXCanvas),
                                             kCheckoutArc, nullptr);
        }
        // The event has no payload: only this mood's own bar hides the heart that left.
        GameEventSystem::Events().tutorialCheckoutHeartPop.Invoke();
        if (moodUI) {
            moodUI->OnTutorialHeartPoppedToScore();
        }
        co_await Seconds(static_cast<float>(GameParameters::Instance()->oneHeartCheckoutDuration) / 1000);
    }
}
