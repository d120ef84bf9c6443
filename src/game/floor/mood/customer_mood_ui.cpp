/*
 * Builds a row of hearts on a canvas of its own above a customer, keeps it in step with the mood,
 * and fades such bars around missions. InitFrom supplies the mood, the anchor and the templates
 * that Init needs. InitForCurrentMood then creates the row, and OnLateUpdate moves the canvas and
 * refills the hearts each frame. The row works from its own count of full hearts, which the loss
 * and arrival handlers bring up to date, so it may lag behind the mood.
 */
#include "game/floor/mood/customer_mood_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/tween/look_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj_helper.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/mood/heart_ui.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

constexpr float kCanvasDepthOffset = 0.1f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kGlowSeconds = 1.5f;
constexpr float kGlowClosingSeconds = 0.6f;
constexpr Vector3 kArrivalPunch{0, -8, 0};
constexpr float kArrivalPunchSeconds = 0.2f;

}  // namespace

void CustomerMoodUI::Describe(Type<CustomerMoodUI>& type) {
    type.Field("heartUITemplate", &CustomerMoodUI::heartUITemplate);
    type.Field("extraHeartUITemplate", &CustomerMoodUI::extraHeartUITemplate);
    type.Field("glowVFXTemplate", &CustomerMoodUI::glowVFXTemplate);
    type.Field("moodIncreaseGlowSprite", &CustomerMoodUI::moodIncreaseGlowSprite);
    type.Field("moodDecreaseGlowSprite", &CustomerMoodUI::moodDecreaseGlowSprite);
    type.Field("spacingForHearts", &CustomerMoodUI::spacingForHearts);
    type.Field("AnchorOffset", &CustomerMoodUI::AnchorOffset);
}
REGISTER_TYPE(CustomerMoodUI);

void CustomerMoodUI::InitFrom(const Ref<CustomerMoodUI>& source, const Ref<CustomerMood>& mood) {
    customerMood = mood;
    if (source) {
        // Searched for in this object's own hierarchy rather than copied, since the source's
        // anchor would follow the source.
        moodUIAnchor = TransformExtensions::FindRecursive(GetTransform(), "BalloonAnchor");
        heartUITemplate = source->heartUITemplate;
        glowVFXTemplate = source->glowVFXTemplate;
        moodIncreaseGlowSprite = source->moodIncreaseGlowSprite;
        moodDecreaseGlowSprite = source->moodDecreaseGlowSprite;
        spacingForHearts = source->spacingForHearts;
        AnchorOffset = source->AnchorOffset;
    }
}

Routine CustomerMoodUI::Init() {
    parentCanvas = PlaneProjHelper::AddMoodCanvas({Vector2(Character::OverheadOf(*moodUIAnchor)), 0});
    // Applied once is enough: OnLateUpdate reads the canvas's z back and replaces only x and y
    // before it adds the offset.
    parentCanvas->GetTransform()->SetPosition(parentCanvas->GetTransform()->Position() +
                                              kForward * kCanvasDepthOffset);
    parentCanvas->SetName(customerMood->Name() + " Mood Canvas");
    // Stays hidden until ShowCanvas turns it on at the end of the frame, when the hearts have been
    // filled and placed.
    parentCanvas->SetEnabled(false);
    // Hearts and glow both go under the canvas's first child, so their local positions can be
    // compared.
    heartsParent = parentCanvas->GetTransform()->Child(0);
    if (glowVFXTemplate) {
        glowObject = Instantiate(glowVFXTemplate, heartsParent)->Owner();
    } else {
        LogWarning(Name() + " has no glow template: no glow effect will be played on its mood bar");
    }
    InitForCurrentMood();
    return {};
}

void CustomerMoodUI::InitForCurrentMood() {
    // Must come before Subscribe, because it also unregisters every listener of this object. In
    // this order a repeated call doesn't register them twice either.
    RemoveAllHearts();
    Subscribe();
    CreateHearts();
    lostHearts = checkedoutHearts = 0;
    // FillHearts reads this count and lostHearts, so both are set before it. The layout follows,
    // as it depends on which heart is selected.
    currentNbFullHearts = customerMood->fullHearts();
    FillHearts();
    UpdatePositions();
    UpdateSortingOrder();
    StartRoutine(ShowCanvas());
}

Routine CustomerMoodUI::ShowCanvas() {
    co_await EndOfFrame();
    parentCanvas->SetEnabled(true);
}

void CustomerMoodUI::Subscribe() {
    const auto events = GameEventSystem::Context(this);
    events->customerCheckout.AddListener({this, &CustomerMoodUI::OnCustomerCheckout});
    events->customerHeartCheckedout.AddListener({this, &CustomerMoodUI::OnCustomerHeartPoppedToScore});
    events->moodDecreased.AddListener({this, &CustomerMoodUI::OnMoodDecreased});
    events->quickActionExpired.AddListener({this, &CustomerMoodUI::OnQuickSomethingExpired});
    events->quickServiceExpired.AddListener({this, &CustomerMoodUI::OnQuickSomethingExpired});
}

void CustomerMoodUI::CreateHearts() {
    const int extraCount = customerMood->ExtraHeartsCount();
    // InitFrom doesn't copy the extra template, so it is taken from the default mood UI the first
    // time extra hearts are needed.
    if (const auto& usual = GameParameters::Instance()->defaultCustomerMoodUI;
        extraCount > 0 && !extraHeartUITemplate && usual) {
        extraHeartUITemplate = usual->extraHeartUITemplate;
    }
    // Thrown before the loop, so a missing template leaves no half-built row.
    if (extraCount > 0 && !extraHeartUITemplate) {
        throw std::runtime_error("No extra-heart template is known for " +
                                 TransformExtensions::HierarchyPath(GetTransform()));
    }
    for (int i = 0; i < customerMood->GetMaxHearts(); ++i) {
        // Extra hearts are part of the maximum, not added to it, and take the first places: with 5
        // hearts and 2 extra, indices 0 and 1 use the extra template.
        hearts.push_back(Instantiate(i < extraCount ? extraHeartUITemplate : heartUITemplate, heartsParent)
                             ->Find<HeartUI>());
        hearts.back()->ChangeTransformParent();
    }
}

void CustomerMoodUI::RemoveAllHearts() {
    GameEventSystem::UnregisterFromAllEvents(this);
    // The exchange empties the member first, so nothing that runs during the destruction finds
    // dying hearts in it.
    for (const Ref<HeartUI>& heart : std::exchange(hearts, {})) {
        if (heart) {
            heart->DestroyAttachedSprites();
            Destroy(heart->Owner());
        }
    }
    currentNbFullHearts = 0;
    // Only hidden, because Init creates the glow once and the next row uses it again.
    if (glowObject) {
        glowObject->SetActive(false);
    }
}

void CustomerMoodUI::OnDisable() {
    RemoveAllHearts();
    Destroy(parentCanvas ? parentCanvas->Owner() : nullptr);
}

void CustomerMoodUI::OnLateUpdate() {
    if (!parentCanvas) {
        return;
    }
    Transform& bar = *parentCanvas->GetTransform();
    bar.SetPosition(Vector3(Vector2(Character::OverheadOf(*moodUIAnchor)), bar.Position().z) + AnchorOffset);
    if (const Ref<Customer> customer = customerMood->GetCustomer()) {
        // Depends on the customer's depth and on `run`, which can change while it moves, so it is
        // set every frame.
        parentCanvas->SetSortingOrder(PlaneProjHelper::MOOD_CANVAS_SORTING_ORDER +
                                      PlaneProjHelper::OverheadRank(customer->GetTransform()->Position().z,
                                                                    customer->GetCharacter()->run));
    }
    // Once golden, SetHeartsToGolden decides how the hearts look and which is selected, and
    // refilling would override it. Otherwise a new layout is needed only when the selection
    // changes.
    if (!customerMood->IsGolden() && FillHearts()) {
        UpdatePositions();
        UpdateSortingOrder();
    }
}

bool CustomerMoodUI::FillHearts() {
    const int count = static_cast<int>(hearts.size());
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        HeartUI& heart = *hearts[i];
        if (i == currentNbFullHearts) {
            FillCurrentHeart(heart);
        } else {
            // With 5 hearts, 2 full and 1 lost, indices 0 and 1 are full, 2 is the current one, 3
            // is empty, and 4 is empty and marked as lost.
            heart.Fill(i < currentNbFullHearts ? 1 : 0, i > currentNbFullHearts && i >= count - lostHearts);
        }
        // One change a frame; the others follow.
        changed = changed || heart.SetSelected(i == currentNbFullHearts);
    }
    return changed;
}

void CustomerMoodUI::FillCurrentHeart(HeartUI& heart) const {
    // While nothing drains, the current heart is shown full, or empty once the customer is dead.
    if (customerMood->GetState() != CustomerMood::State::MoodDropping) {
        heart.Fill(customerMood->IsDead() ? 0 : 1);
        return;
    }
    const int elapsed = customerMood->GetElapsedTime();
    const int beforeBlinking =
        customerMood->GetMoodDroppingDuration() - GameParameters::Instance()->heartBlinkTimeDuration;
    // The whole visible drain fits into the time before blinking. With 10000 ms of draining and
    // 2000 of blinking, 4000 elapsed show 0.5, and the heart is empty when it starts to blink at
    // 8000. The test also keeps the divisor above zero; if blinking takes the full duration, the
    // heart blinks from the start.
    if (beforeBlinking > elapsed) {
        heart.Fill(1 - static_cast<float>(elapsed) / static_cast<float>(beforeBlinking));
    } else if (elapsed < customerMood->GetMoodDroppingDuration()) {
        heart.StartBlinking();
    }
}

void CustomerMoodUI::UpdatePositions() {
    if (hearts.empty()) {
        return;
    }
    const auto count = static_cast<float>(hearts.size());
    const float spacing = spacingForHearts.Evaluate(count);
    const float width = hearts.front()->GetSizeRect().width;
    // Half the row's width, with one heart counted at the selected scale, so the row is centred on
    // 0. For 3 hearts 100 wide, spacing 1 and a selected scale of 1.5, the width is 350 and x
    // starts at -175.
    float x = -spacing * (width * (count - 1) + width * hearts.front()->selectedHeartScale) / 2;
    for (const Ref<HeartUI>& heart : hearts) {
        const float half =
            heart->GetSizeRect().width * spacing * heart->GetTransform()->LocalScale().x * 0.5f;
        // Half a heart is added before placing it and half after, so neighbours of different scale
        // still sit edge to edge at spacing 1.
        x += half;
        heart->GetRect()->SetAnchoredPosition({x, 0});
        x += half;
    }
}

void CustomerMoodUI::UpdateSortingOrder() {
    // Each step covers the whole row before the next begins, so the backgrounds are sent to the
    // bottom after the bases and fills of all unselected hearts. The selected heart skips both
    // steps and gets only PutOnTop, last.
    for (const auto put :
         {&HeartUI::PutBaseAndFillAtBottom, &HeartUI::PutBackgroundAtBottom, &HeartUI::PutOnTop}) {
        for (const Ref<HeartUI>& heart : hearts) {
            if (heart->IsSelected() == (put == &HeartUI::PutOnTop)) {
                ((*heart).*put)();
            }
        }
    }
}

Ref<HeartUI> CustomerMoodUI::HeartAt(int index) const {
    return hearts.empty() ? nullptr : hearts[Clamp(index, 0, static_cast<int>(hearts.size()) - 1)];
}

Vector3 CustomerMoodUI::PositionOfHeart(int index) const {
    const Ref<HeartUI> heart = HeartAt(index);
    return heart ? heart->GetTransform()->LocalPosition() * PlaneProjHelper::CanvasScale : Vector3();
}

Vector3 CustomerMoodUI::FirstHeartPosition() const {
    return PositionOfHeart(checkedoutHearts);
}

Vector3 CustomerMoodUI::NextHeartPosition() const {
    // On a full row this index is one past the end, and HeartAt bounds it to the last heart.
    return PositionOfHeart(customerMood->fullHearts());
}

Vector3 CustomerMoodUI::SelectedHeartPosition() const {
    // With no full heart the index is -1, which HeartAt turns into the first heart.
    return PositionOfHeart(customerMood->fullHearts() - 1);
}

bool CustomerMoodUI::IsMine(const Ref<Customer>& customer) const {
    return customer == customerMood->GetCustomer();
}

void CustomerMoodUI::ShowGlowOnCurrentHeart(const Ref<Customer>& customer, const Ref<Sprite>& sprite) {
    if (!IsMine(customer) || !glowObject || hearts.empty()) {
        return;
    }
    // Without a sprite the glow keeps the one it had.
    if (sprite) {
        glowObject->FindInChildren<Image>(Search::All)->SetSprite(sprite);
    }
    // A glow still running has to end first, or its closing steps would switch the new one off
    // early.
    StopAllRoutines();
    StartRoutine(Glow());
}

Routine CustomerMoodUI::Glow() {
    // By the end of the frame the hearts have been laid out, so the glow is placed where the heart
    // now is.
    co_await EndOfFrame();
    const Ref<HeartUI> heart = HeartAt(customerMood->fullHearts());
    if (!heart) {
        co_return;
    }
    const Transform& place = *heart->GetTransform();
    glowObject->SetActive(true);
    // The glow isn't a child of the heart, so the heart's scale has to be applied to the centre by
    // hand.
    glowObject->GetTransform()->SetLocalPosition(
        place.LocalPosition() + Vector3(heart->GetSizeRect().Center() * place.LocalScale().x, 0));
    co_await Seconds(kGlowSeconds);
    // The object stays active for the closing time, so that the animation can play before it is
    // switched off.
    glowObject->Find<Animator>()->SetTrigger("Close");
    co_await Seconds(kGlowClosingSeconds);
    glowObject->SetActive(false);
}

void CustomerMoodUI::OnHeartArrivedOnMoodUI() {
    currentNbFullHearts = customerMood->fullHearts();
    ShowGlowOnCurrentHeart(customerMood->GetCustomer(), moodIncreaseGlowSprite);
    PunchPosition(heartsParent, kArrivalPunch, kArrivalPunchSeconds, 10, 1);
    // Has to follow the glow call, which stops all routines of this component and would stop this
    // one too.
    if (customerMood->IsGolden()) {
        StartRoutine(SetHeartsToGolden());
    }
}

Routine CustomerMoodUI::SetHeartsToGolden() {
    for (const Ref<HeartUI>& heart : hearts) {
        heart->SetBaseHeartAsLastSibling();
    }
    // Runs leftwards from the last but one: with 5 hearts, from index 3 to 0, leaving index 4 as
    // it is. The hearts are deselected on the way, except in a row of exactly two.
    for (int i = static_cast<int>(hearts.size()) - 2; i >= 0; --i) {
        hearts[i]->SetSelected(hearts.size() == 2);
        hearts[i]->SetGolden();
    }
    GameEventSystem::Events().allHeartsAnimatedToGolden.Invoke(customerMood->GetCustomer());
    // Needed here because the selection has changed and OnLateUpdate no longer lays out a golden
    // row.
    UpdatePositions();
    co_await NextFrame();
}

void CustomerMoodUI::OnMoodDecreased(const Ref<Customer>& customer) {
    if (IsMine(customer)) {
        ++lostHearts;
        currentNbFullHearts = customerMood->fullHearts();
        ShowGlowOnCurrentHeart(customer, moodDecreaseGlowSprite);
    }
}

void CustomerMoodUI::OnQuickSomethingExpired(const Ref<Customer>& customer) {
    if (!IsMine(customer)) {
        return;
    }
    // The count goes up first, so with 5 hearts the first loss gives index 4, the rightmost, and
    // the next gives 3. The index comes from the mood's maximum, not from the row's size, hence
    // the checks at both ends.
    const int index = customerMood->GetMaxHearts() - ++lostHearts;
    if (index < 0) {
        LogError(Format("Customer {} has lost more hearts than it had {} / {}", Name(), lostHearts,
                        hearts.size()));
    } else if (index >= std::ssize(hearts)) {
        LogError(Format("Customer {} has not enough hearts {} / {}", Name(), lostHearts, hearts.size()));
    } else {
        hearts[index]->Fill(0, true);
    }
}

void CustomerMoodUI::FadeEmptyHearts() {
    // Starts behind the filled hearts, the current one included: with 3 of 5 filled, indices 3 and
    // 4 fade.
    for (int i = customerMood->GetnumberOfFilledHearts(); i < std::ssize(hearts); ++i) {
        hearts[i]->FadeOut(kFadeSeconds);
    }
}

void CustomerMoodUI::SetCheckoutHeartsVisibility() {
    for (int i = 0; i < std::ssize(hearts); ++i) {
        // Hearts are paid from the left, so those before the counter are gone.
        hearts[i]->SetVisible(i >= checkedoutHearts);
    }
}

void CustomerMoodUI::OnCustomerCheckout(const Ref<Customer>& customer) {
    if (IsMine(customer)) {
        FadeEmptyHearts();
        if (customerMood->IsGolden()) {
            GameEventSystem::Events().checkedOutGoldenMoodCustomer.Invoke();
        }
    }
}

void CustomerMoodUI::OnCustomerHeartPoppedToScore(const Ref<Customer>& customer) {
    if (IsMine(customer)) {
        if (customerMood->IsGolden()) {
            GameEventSystem::Events().checkedOutGoldenMood.Invoke();
        }
        OnTutorialHeartPoppedToScore();
    }
}

void CustomerMoodUI::OnTutorialHeartPoppedToScore() {
    // The first call hides index 0 and moves the counter on, so FirstHeartPosition then gives the
    // next heart to pay.
    if (const Ref<HeartUI> heart = HeartAt(checkedoutHearts++)) {
        heart->SetVisible(false);
    }
}

void MoodBarManager::Describe(Type<MoodBarManager>& type) {
    type.Field("fadeDuration", &MoodBarManager::fadeDuration);
}
REGISTER_TYPE(MoodBarManager);

void MoodBarManager::OnEnable() {
    canvasGroup = FindInChildren<CanvasGroup>();
    const auto events = GameEventSystem::Context(this);
    events->missionStarted.AddListener({this, [this] { FadeTo(0); }});
    events->missionFinished.AddListener({this, [this] { FadeTo(1); }});
}

void MoodBarManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void MoodBarManager::FadeTo(float alpha) {
    // Unscaled, so the fade goes on even while game time is slowed or stopped.
    TweenAlpha(canvasGroup, alpha, fadeDuration).Unscaled();
}
