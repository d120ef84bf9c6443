/*
 * Moves content by drag, wheel and inertia, and builds a row of pages on top of that. ScrollView's
 * pointer callbacks move the content directly; OnLateUpdate then coasts the axes that are not
 * held, measures the speed of a drag and announces a changed position. Move knows no limits, so
 * drag, wheel and coasting follow it with a correction by Overshoot. PageSnapper steers the
 * ScrollView of its own object through normalized positions.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

/// How much of a pull beyond the end the content follows.
constexpr float kRubberShare = 0.4f;
constexpr float kReturnRate = 14;
constexpr float kVelocitySmoothing = 10;
constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.01f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("movement", &ScrollView::movement);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("wheelStep", &ScrollView::wheelStep);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
}
REGISTER_TYPE(ScrollView);
REGISTER_ENUM(ScrollView::Movement, Elastic, Clamped, Unrestricted);

// The size is never below the view's, so the hidden length is not negative: content 300 wide in a
// view of 400 counts as 400.
Rect ScrollView::ContentRect() const {
    const Vector2 scale = content->LocalScale();
    const Vector2 size = glm::max(content->Size() * scale, ViewRect().Size());
    const Vector2 min = Vector2(content->LocalPosition()) - size * content->Pivot();
    return Rect::FromCorners(min, min + size);
}

float ScrollView::NormalizedPosition(int axis) const {
    // Content 1000 wide in a view of 400 hides 600; with its left end 150 beyond the view's it
    // stands at 150 / 600 = 0.25. With next to nothing hidden there is no ratio to take.
    const float hidden = ContentRect().Size()[axis] - ViewRect().Size()[axis];
    const float passed = ViewRect().Min()[axis] - ContentRect().Min()[axis];
    return hidden > kRestingDistance ? passed / hidden : passed > kRestingDistance ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    // The distance comes from both rectangles, so they must be up to date before it is computed.
    Layout::Update();
    const float hidden = ContentRect().Size()[axis] - ViewRect().Size()[axis];
    Move(axis, ViewRect().Min()[axis] - value * hidden - ContentRect().Min()[axis]);
    velocity[axis] = 0;
}

float ScrollView::Overshoot(int axis) const {
    if (movement == Movement::Unrestricted) {
        return 0;
    }
    // At most one term differs from zero, since the content is no smaller than the view. A view at
    // 0..400 and content at 30..1030 give -30.
    return std::min(0.f, ViewRect().Min()[axis] - ContentRect().Min()[axis]) +
           std::max(0.f, ViewRect().Max()[axis] - ContentRect().Max()[axis]);
}

void ScrollView::Move(int axis, float distance) {
    Vector2 position = content->AnchoredPosition();
    position[axis] += distance;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(*content->Parent(), event.position, event.pressCamera);
    if (point && event.button == PointerButton::Primary) {
        dragging = true;
        grip = content->AnchoredPosition() - *point;
        velocity = {};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(*content->Parent(), event.position, event.pressCamera);
    for (int axis : {0, 1}) {
        if (point && dragging && Scrolls(axis)) {
            // The place is found afresh from pointer and grip, so the rubber band does not add up
            // from event to event. The next line takes back the excess: of 100 beyond the end,
            // Elastic returns 60 and keeps 40, Clamped returns it all.
            Move(axis, (*point + grip - content->AnchoredPosition())[axis]);
            Move(axis, Overshoot(axis) * (movement == Movement::Elastic ? 1 - kRubberShare : 1));
        }
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    dragging &= event.button != PointerButton::Primary;
}

void ScrollView::OnWheel(Vector2 notches) {
    // If both axes scroll, the wheel moves the vertical one. It takes back the whole overshoot, so
    // it does not stretch even Elastic content.
    const int axis = vertical ? 1 : 0;
    Move(axis, (vertical ? -notches.y : notches.y - notches.x) * wheelStep);
    Move(axis, Overshoot(axis));
}

void ScrollView::Coast(int axis, float seconds) {
    velocity[axis] = inertia && std::abs(velocity[axis]) > kRestingSpeed
                         ? velocity[axis] * std::pow(decelerationRate, seconds)
                         : 0;
    Move(axis, velocity[axis] * seconds);
    if (const float overshoot = Overshoot(axis); overshoot != 0) {
        const bool springs = movement == Movement::Elastic && std::abs(overshoot) > kRestingDistance;
        // The share of the overshoot that outlasts this frame: about 0.79 at 1/60 s, so 100
        // becomes 79. Zero puts the content on its end and stops it.
        const float left = springs ? std::exp(-kReturnRate * seconds) : 0;
        Move(axis, overshoot * (1 - left));
        velocity[axis] *= left;
    }
}

void ScrollView::OnLateUpdate() {
    if (!content) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    for (int axis : {0, 1}) {
        if (Scrolls(axis) && !dragging) {
            Coast(axis, seconds);
        }
    }
    // Measured in frames without a drag too, so that a drag's first frame does not take earlier
    // movement for speed.
    const Vector2 moved =
        content->AnchoredPosition() - std::exchange(lastPosition, content->AnchoredPosition());
    if (dragging) {
        velocity = Lerp(velocity, moved / seconds, seconds * kVelocitySmoothing);
    }
    if (const Vector2 now = NormalizedPosition(); std::exchange(announced, now) != now) {
        onValueChanged.Invoke(now);
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void PageSnapper::Describe(Type<PageSnapper>& type) {
    type.Field("page", &PageSnapper::page);
    type.Field("glideRate", &PageSnapper::glideRate);
    type.Field("swipeFraction", &PageSnapper::swipeFraction);
    type.Field("previousButton", &PageSnapper::previousButton);
    type.Field("nextButton", &PageSnapper::nextButton);
    type.Field("onChangeStarted", &PageSnapper::onChangeStarted);
    type.Field("onPageChanged", &PageSnapper::onPageChanged);
    type.Method("NextPage", &PageSnapper::NextPage);
    type.Method("PreviousPage", &PageSnapper::PreviousPage);
    type.Method("ChangePage", &PageSnapper::ChangePage);
}
REGISTER_TYPE(PageSnapper);

int PageSnapper::PageCount() const {
    return Find<ScrollView>()->content->ChildCount();
}

int PageSnapper::NearestPage() const {
    return RoundToInt(Clamp01(Find<ScrollView>()->NormalizedPosition(0)) *
                      static_cast<float>(std::max(0, PageCount() - 1)));
}

float PageSnapper::PositionOf(int index) const {
    return InverseLerp(0, static_cast<float>(PageCount() - 1), static_cast<float>(index));
}

void PageSnapper::ChangePage(int index) {
    index = Clamp(index, 0, std::max(0, PageCount() - 1));
    // The page is stored before the callbacks, which run at once and not when the glide ends. An
    // unchanged page calls neither.
    if (std::exchange(page, index) != index) {
        onChangeStarted.Invoke();
        onPageChanged.Invoke(index);
    }
}

void PageSnapper::ResetPage() {
    ArrangePages();
    Find<ScrollView>()->SetNormalizedPosition(PositionOf(page), 0);
}

void PageSnapper::OnBeginDrag(const PointerEvent&) {
    page = NearestPage();
}

void PageSnapper::OnEndDrag(const PointerEvent& event) {
    const float swipe = (event.pressPosition.x - event.position.x) / static_cast<float>(Screen::Width());
    // A swipe turns the page only if the drag has not already brought another one nearest. On a
    // screen 1000 wide, a press at 600 released at 500 gives 0.1, more than 0.08, and leads to the
    // next page.
    const bool turned = NearestPage() == page && std::abs(swipe) > swipeFraction;
    ChangePage(turned ? page + (swipe > 0 ? 1 : -1) : NearestPage());
}

void PageSnapper::OnUpdate() {
    ArrangePages();
    ShowWaysOn();
    ScrollView& view = *Find<ScrollView>();
    if (!view.IsDragging()) {
        constexpr float kArrived = 1e-4f;
        // About 0.85 of the distance is left after 1/60 s; the last trace is dropped, or the glide
        // would not end. Setting the position also clears the velocity, so inertia does not pull
        // against the glide.
        const float left =
            (view.NormalizedPosition(0) - PositionOf(page)) * std::exp(-glideRate * Time::UnscaledDelta());
        view.SetNormalizedPosition(PositionOf(page) + (std::abs(left) > kArrived ? left : 0), 0);
    }
}

void PageSnapper::ShowWaysOn() {
    if (previousButton) {
        previousButton->Owner()->SetActive(page > 0);
    }
    if (nextButton) {
        nextButton->Owner()->SetActive(page < PageCount() - 1);
    }
}

void PageSnapper::ArrangePages() {
    RectTransform& content = *Find<ScrollView>()->content;
    const float count = static_cast<float>(content.ChildCount());
    // Anchors beyond 1 make the content as many views wide as it has pages. With no pages it stays
    // one view wide, and the division by the count is not reached.
    content.SetAnchors({0, 0}, {std::max(count, 1.f), 1});
    content.SetSizeDelta({});
    float index = 0;
    for (const Ref<Transform>& child : content.Children()) {
        child->GetRect()->SetAnchors({index / count, 0}, {(index + 1) / count, 1});
        child->GetRect()->SetOffsets({}, {});
        ++index;
    }
}

}  // namespace engine
