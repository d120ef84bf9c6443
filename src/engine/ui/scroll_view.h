#pragma once

#include "engine/data/callback_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Selectable;

/// Moves `content` within its parent's rectangle, by dragging or the wheel. It runs on unscaled time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    static void Describe(Type<ScrollView>& type);

    /// 0 shows the content's left or bottom end, 1 its right or top end; it leaves 0..1 beyond them.
    float NormalizedPosition(int axis) const;
    Vector2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    /// Stops the movement along that axis.
    virtual void SetNormalizedPosition(float value, int axis);
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< What is left of the velocity after a second.
    float wheelStep = 80;
    Vector2 velocity;  ///< Units a second.
    CallbackList<Vector2> onValueChanged;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    const Rect& ViewRect() const { return content->Parent()->GetRect()->LocalRect(); }
    /// In the view's space, and at least as large as the view.
    Rect ContentRect() const;
    /// How far the content must move to leave no gap in the view.
    float Overshoot(int axis) const;
    void Move(int axis, float distance);
    void Coast(int axis, float seconds);

    bool dragging = false;
    Vector2 grip;  ///< The content's anchored position less the pointer's, in the view's space.
    Vector2 lastPosition;
    Vector2 announced{-1};
};

/// Makes the horizontal scroll view of its object a row of pages: the content's children, each as large as
/// the view. After a drag it glides to a whole page.
class PageSnapper : public Component, public DragHandler {
public:
    static void Describe(Type<PageSnapper>& type);

    int PageCount() const;
    /// The page that it rests on or glides to.
    virtual int CurrentPage() const { return page; }
    /// The page nearest to the middle of the view now.
    int NearestPage() const;
    /// Glides to a page; one that does not exist is clamped.
    virtual void ChangePage(int index);
    /// Ends the glide at once, on the current page.
    void ResetPage();
    void NextPage() { ChangePage(page + 1); }
    void PreviousPage() { ChangePage(page - 1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    CallbackList<> onChangeStarted;
    CallbackList<int> onPageChanged;

protected:
    void OnEnable() override { ResetPage(); }
    void OnUpdate() override;

private:
    void ArrangePages();
    float PositionOf(int index) const;

    void ShowWaysOn();

    int page = 0;
    /// Optional: each shows only while there is a page its way, so that it does not offer a page that is not
    /// there.
    Ref<Selectable> previousButton;
    Ref<Selectable> nextButton;
    float glideRate = 10;         ///< Per second of unscaled time.
    float swipeFraction = 0.08f;  ///< Of the screen's width: a longer drag turns the page.
};

}  // namespace engine
