/*
 * Collects the rectangles whose layout is out of date and redoes them in one pass a frame.
 * `MarkDirty` climbs from a changed element to the outermost rectangle whose layout it can affect
 * and queues that; `Update` empties the queue through `Rebuild`. A rebuild goes down the tree
 * twice, for widths and then for heights, and the controllers it meets ask `WishOf` how much room
 * their contents want. The fitters further down are such controllers, which size their own
 * rectangle.
 */
#include "engine/ui/layout.h"

#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Controllers that never agree are left as they are until the next frame.
constexpr size_t kMostRebuildsAFrame = 4096;

// `rebuilding` is the root being laid out now, or null; marks from under it are ignored.
struct LayoutState {
    std::vector<Ref<RectTransform>> dirty;
    Ref<RectTransform> rebuilding;
};

// Made on first use and never destroyed, so static initialisers and destructors can use it too.
LayoutState& State() {
    static auto* state = new LayoutState;
    return *state;
}

/// By index, since `visit` runs game code.
template <class Interface, class F>
void ForEachEnabled(const Ref<SceneObject>& object, F visit) {
    // The object and the component count are tested anew each round, as a visit may change them.
    // Component 0 is left out.
    for (size_t i = 1; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (component.IsEnabled() && component.GetType().template IsA<Interface>()) {
            visit(dynamic_cast<Interface&>(component));
        }
    }
}

// With `ofChildren`, only a controller that arranges children counts; without it, any enabled one
// does. A null transform has none.
bool HasController(const Ref<Transform>& transform, bool ofChildren) {
    bool found = false;
    ForEachEnabled<LayoutController>(
        transform ? transform->Owner() : nullptr,
        [&](const LayoutController& controller) { found |= !ofChildren || controller.ArrangesChildren(); });
    return found;
}

// Goes from parent to child, and on each object sizes the rectangle before arranging its children,
// so that children are placed in a parent whose size along this axis is already set.
void Apply(const Ref<Transform> transform, int axis) {
    for (bool ofChildren : {false, true}) {
        ForEachEnabled<LayoutController>(
            transform ? transform->Owner() : nullptr, [&](LayoutController& controller) {
                if (controller.ArrangesChildren() == ofChildren) {
                    axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
                }
            });
    }
    for (int i = 0; transform && i < transform->ChildCount(); ++i) {
        if (transform->Child(i)->Owner()->IsActive()) {
            Apply(transform->Child(i), axis);
        }
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 0, Layout::Update);

}  // namespace

void Layout::MarkDirty(const SceneElement& element) {
    Ref<RectTransform> root = element.GetRect();
    // A rebuild resizes rectangles, which marks them again; without the test for `rebuilding` it
    // would keep queueing its own work.
    if (!root || root->Owner()->IsTemplate() || (State().rebuilding && root->IsUnder(State().rebuilding))) {
        return;
    }
    // A label in a column in a row leads up to the row, since a new width of the label can move
    // everything in both.
    while (HasController(root->Parent(), true) && root->Parent()->GetRect()) {
        root = root->Parent()->GetRect();
    }
    if (HasController(root, false) && std::ranges::count(State().dirty, root) == 0) {
        State().dirty.push_back(root);
    }
}

void Layout::Update() {
    std::vector<Ref<RectTransform>>& dirty = State().dirty;
    for (size_t rebuilds = 0; !dirty.empty() && rebuilds < kMostRebuildsAFrame; ++rebuilds) {
        const Ref<RectTransform> root = dirty.front();
        // Taken out before the rebuild, so a mark made meanwhile can queue it again. A root that
        // is gone or inactive is dropped.
        dirty.erase(dirty.begin());
        if (root && root->Owner()->IsActive()) {
            Rebuild(root);
        }
    }
}

void Layout::Rebuild(const Ref<RectTransform>& root) {
    // The former root is put back afterwards, so a rebuild started from within another does not
    // end the outer one's guard against marks.
    const Ref<RectTransform> outer = std::exchange(State().rebuilding, root);
    Guarded(root.Get(), "The layout", [&] {
        Apply(root, 0);
        Apply(root, 1);
    });
    State().rebuilding = outer;
}

// Sources are combined by the largest number, starting from 0, so a negative one has no effect.
// Then an element's numbers of 0 or more replace the result. With a label that prefers 120 and an
// element whose minimum is 150, the preferred size is raised to 150 at the end.
Wish Layout::WishOf(const SceneElement& element, int axis) {
    Wish wish{0, 0, 0};
    ForEachEnabled<LayoutSource>(element.Owner(), [&](const LayoutSource& source) {
        const Wish own = source.WishAlong(axis);
        wish = {std::max(wish.minimum, own.minimum), std::max(wish.preferred, own.preferred),
                std::max(wish.flexible, own.flexible)};
    });
    ForEachEnabled<LayoutElement>(element.Owner(), [&](const LayoutElement& overrider) {
        const Wish own = overrider.WishAlong(axis);
        for (float Wish::* part : {&Wish::minimum, &Wish::preferred, &Wish::flexible}) {
            wish.*part = own.*part >= 0 ? own.*part : wish.*part;
        }
    });
    wish.preferred = std::max(wish.preferred, wish.minimum);
    return wish;
}

void SetSizeAlong(RectTransform& rect, int axis, float size) {
    Vector2 delta = rect.SizeDelta();
    // The size delta is added to what the anchors span, so it changes by the difference: at a
    // delta of -20 and a size of 280, asking for 200 gives -100.
    delta[axis] += size - rect.Size()[axis];
    rect.SetSizeDelta(delta);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("minimum", &LayoutElement::minimum);
    type.Field("preferred", &LayoutElement::preferred);
    type.Field("flexible", &LayoutElement::flexible);
    type.Field("ignored", &LayoutElement::ignored);
}
REGISTER_TYPE(LayoutElement);

void KeepLeftToRight::Describe(Type<KeepLeftToRight>& type) {
    type.Field("onlyItsPlace", &KeepLeftToRight::onlyItsPlace);
}
REGISTER_TYPE(KeepLeftToRight);

void KeepLeftToRight::OnLoaded() {
    if (const Ref<RectTransform> rect = GetRect()) {
        rect->SetKeepsLeftToRight(true, !onlyItsPlace);
    }
}

void LayoutElement::SetPreferred(Vector2 size) {
    preferred = size;
    Layout::MarkDirty(*this);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontal", &ContentSizeFitter::horizontal);
    type.Field("vertical", &ContentSizeFitter::vertical);
    type.Field("most", &ContentSizeFitter::most);
    type.Field("least", &ContentSizeFitter::leastGiven);
}
REGISTER_TYPE(ContentSizeFitter);
REGISTER_ENUM(ContentSizeFitter::Fit, Unconstrained, Minimum, Preferred, Grow);

void ContentSizeFitter::SetFits(Fit alongX, Fit alongY) {
    horizontal = alongX;
    vertical = alongY;
    Layout::MarkDirty(*this);
}

void ContentSizeFitter::SetLayout(int axis) {
    const Fit fit = axis == 0 ? horizontal : vertical;
    if (fit == Fit::Unconstrained) {
        return;
    }
    RectTransform& rect = *GetRect();
    // Kept from the first pass on, for both axes and before this fitter resizes anything;
    // otherwise a panel that had grown once could not become smaller again.
    if (!leastNow) {
        leastNow = rect.Size();
        for (const int along : {0, 1}) {
            if (leastGiven[along] > 0) {
                (*leastNow)[along] = leastGiven[along];
            }
        }
    }
    const Wish wish = Layout::WishOf(*this, axis);
    if (fit != Fit::Grow) {
        SetSizeAlong(rect, axis, fit == Fit::Minimum ? wish.minimum : wish.preferred);
        return;
    }
    // With a least of 200, a parent of 500 and `most` at -60, the bound is 440: a preferred 260 is
    // taken as it is, 100 becomes 200 and 600 becomes 440. Where the bound is below the least, the
    // least wins.
    float bound = most[axis] > 0 ? most[axis] : INFINITY;
    if (const Ref<Transform> parent = rect.Parent(); parent && parent->GetRect()) {
        const float room = parent->GetRect()->Size()[axis];
        bound = std::min(bound, most[axis] < 0 ? room + most[axis] : room);
    }
    SetSizeAlong(rect, axis, Clamp(wish.preferred, (*leastNow)[axis], std::max(bound, (*leastNow)[axis])));
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Field("mode", &AspectFitter::mode);
    type.Field("ratio", &AspectFitter::ratio);
}
REGISTER_TYPE(AspectFitter);
REGISTER_ENUM(AspectFitter::Mode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopParent);

void AspectFitter::SetRatio(float value) {
    ratio = value;
    Layout::MarkDirty(*this);
}

void AspectFitter::SetMode(Mode value) {
    mode = value;
    Layout::MarkDirty(*this);
}

void AspectFitter::SetLayout(int axis) {
    RectTransform& rect = *GetRect();
    // A ratio of zero, infinity or NaN leaves the rectangle alone, as it would give no usable
    // size.
    if (mode == Mode::None || !std::isnormal(ratio)) {
        return;
    }
    if (mode == Mode::WidthControlsHeight) {
        SetSizeAlong(rect, 1, rect.Size().x / ratio);
    } else if (mode == Mode::HeightControlsWidth) {
        SetSizeAlong(rect, 0, rect.Size().y * ratio);
    } else if (axis == 1 && rect.Parent() && rect.Parent()->GetRect()) {
        // Stretched anchors are what tells it of a change of its parent.
        const Vector2 room = rect.Parent()->GetRect()->Size();
        // In a room of 400 by 300 at ratio 2, the full width needs a height of 200, which fits:
        // `FitInParent` gives 400 by 200, and `EnvelopParent` goes by the height, 600 by 300. It
        // waits for axis 1, when the parent has both its sides.
        const bool byWidth = (room.x / ratio < room.y) == (mode == Mode::FitInParent);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetAnchoredPosition({});
        rect.SetSize(byWidth ? Vector2(room.x, room.x / ratio) : Vector2(room.y * ratio, room.y));
    }
}

}  // namespace engine
