/*
 * Chooses a customer's face and the animator's angriness from the share of filled hearts, whenever
 * the mood or the selection changes. InitFrom must hand over the mood before Init, which takes the
 * customer from it and registers the handlers only if there is one; that is why the handlers use
 * both without checks. The asset and the container at the end let content announce that a heart
 * was paid.
 */
#include "game/floor/mood/customer_mood_expression.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

constexpr AnimatorId angrinessParamHash = "angriness";
constexpr int kCalm = 0;
constexpr int kAnnoyed = 1;
constexpr int kFuming = 2;

}  // namespace

void CustomerMoodExpression::Describe(Type<CustomerMoodExpression>& type) {
    type.Field("veryAngryFace", &CustomerMoodExpression::veryAngryFace);
    type.Field("angryFace", &CustomerMoodExpression::angryFace);
    type.Field("neutralFace", &CustomerMoodExpression::neutralFace);
    type.Field("happyFace", &CustomerMoodExpression::happyFace);
    type.Field("veryHappyFace", &CustomerMoodExpression::veryHappyFace);
}
REGISTER_TYPE(CustomerMoodExpression);

void CustomerMoodExpression::InitFrom(const Ref<CustomerMoodExpression>& source,
                                      const Ref<CustomerMood>& mood) {
    customerMood = mood;
    if (source) {
        veryAngryFace = source->veryAngryFace;
        angryFace = source->angryFace;
        neutralFace = source->neutralFace;
        happyFace = source->happyFace;
        veryHappyFace = source->veryHappyFace;
    }
}

Routine CustomerMoodExpression::Init() {
    customer = customerMood ? customerMood->GetCustomer() : nullptr;
    if (customer) {
        // The start face is neutral whatever the share; only the angriness depends on it. A share
        // exactly at the threshold starts calm.
        Show(neutralFace, Ratio() < GameParameters::Instance()->angryMoodThreshold ? kAnnoyed : kCalm);
        const auto events = GameEventSystem::Context(this);
        events->moodDecreased.AddListener({this, &CustomerMoodExpression::OnMoodDecreased});
        events->moodIncreased.AddListener({this, &CustomerMoodExpression::OnMoodIncreased});
        events->customerSelected.AddListener({this, &CustomerMoodExpression::OnSelectionChanged});
        events->customerDeselected.AddListener({this, &CustomerMoodExpression::OnSelectionChanged});
    }
    return {};
}

void CustomerMoodExpression::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// An empty expression leaves the face alone, which lets Show change just the angriness.
void CustomerMoodExpression::ApplyFacialExpressionToCustomer(const Ref<FacialExpression>& expression) {
    if (expression) {
        customer->GetCharacter()->BlendInFacialExpression(expression);
    }
}

void CustomerMoodExpression::Show(const Ref<FacialExpression>& face, int angriness) {
    ApplyFacialExpressionToCustomer(face);
    customer->GetCharacter()->AnimatorSetInt(angrinessParamHash, angriness);
}

// The events reach every listener, so each one picks out its own customer. A level that isn't a
// CustomerLevel never freezes the faces.
bool CustomerMoodExpression::ReactsTo(const Ref<Customer>& other) const {
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    return other == customer && !(level && level->freezeCustomersMoodExpression);
}

float CustomerMoodExpression::Ratio() const {
    // The current heart counts whole, so 2 full ones and a draining one out of 5 give 0.6.
    // CustomerMood's init keeps the divisor at 1 or more.
    return static_cast<float>(customerMood->GetnumberOfFilledHearts()) /
           static_cast<float>(customerMood->GetMaxHearts());
}

void CustomerMoodExpression::OnMoodIncreased(const Ref<Customer>& other) {
    const GameParameters& game = *GameParameters::Instance();
    if (!ReactsTo(other)) {
        return;
    }
    // IncreaseMood raises its event before it changes the counts, so this is the share before the
    // gain. With 4 full hearts and a current one out of 5, all 5 count as filled, and the very
    // happy face comes with the gain that turns the mood golden.
    if (customerMood->GetnumberOfFilledHearts() == customerMood->GetMaxHearts()) {
        Show(veryHappyFace, kCalm);
    } else if (Ratio() >= game.happyMoodThreshold) {
        // At or below the angry threshold no branch applies, and both the face and the angriness
        // stay as they were.
        Show(happyFace, kCalm);
    } else if (Ratio() > game.angryMoodThreshold) {
        Show(neutralFace, kCalm);
    }
}

void CustomerMoodExpression::OnMoodDecreased(const Ref<Customer>& other) {
    const GameParameters& game = *GameParameters::Instance();
    if (!ReactsTo(other) || !LevelScheduler::CurrentLevel()) {
        return;
    }
    LogInfo(Format("Percentage for {} = {:.2f}", customer->Name(), Ratio()));
    // Tested first, because a dead mood also has no full hearts and would otherwise run on into
    // the fuming case below.
    if (customerMood->IsDead()) {
        Show(veryAngryFace, kCalm);
        return;
    }
    if (Ratio() <= game.angryMoodThreshold) {
        Show(angryFace, kAnnoyed);
    } else {
        Show(Ratio() < game.happyMoodThreshold ? neutralFace : happyFace, kCalm);
    }
    // On the last heart, fuming overrides the angriness set just above and the face is cleared
    // again, unless handUp is set.
    if (customerMood->fullHearts() == 0 && !customer->handUp) {
        Show({}, kFuming);
        customer->GetCharacter()->ClearCurrentFacialExpression();
    }
}

void CustomerMoodExpression::OnSelectionChanged(const Ref<Customer>& other) {
    // Selection doesn't change the hearts. It matters only on the last one, where the outcome also
    // depends on handUp, so the decrease logic is simply run again.
    if (customerMood->fullHearts() == 0) {
        OnMoodDecreased(other);
    }
}

void MoodElement::Describe(Type<MoodElement>& type) {
    type.Method("TriggerEvent", &MoodElement::TriggerEvent);
}
REGISTER_TYPE(MoodElement);

void MoodElement::TriggerEvent(Ref<Customer> customer) {
    // CustomerMoodUI listens to this and hides one heart for each call.
    GameEventSystem::Events().customerHeartCheckedout.Invoke(customer);
}

void CustomerMoodElementContainer::Describe(Type<CustomerMoodElementContainer>& type) {
    type.Field("elements", &CustomerMoodElementContainer::elements);
}
REGISTER_TYPE(CustomerMoodElementContainer);

void CustomerMoodElementContainer::InitFrom(const Ref<CustomerMoodElementContainer>& source,
                                            const Ref<CustomerMood>&) {
    if (source) {
        elements = source->elements;
    }
}
