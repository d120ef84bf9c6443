/*
 * Arranges the children of a rectangle in a row, a column or a grid. The base chooses which
 * children take part, turns alignment and padding into a start, and writes the final rectangles
 * through `Place`; the linear and grid groups work out the cells. Each also reports its own wish,
 * so groups can be nested. Once a frame, `WatchChildren` compares a hash of each enabled group's
 * children with the last one, and marks the groups where it differs.
 */
#include "engine/ui/layout_group.h"

#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::vector<Ref<LayoutGroup>>& EnabledGroups() {
    static auto* groups = new std::vector<Ref<LayoutGroup>>;
    return *groups;
}

}  // namespace

const bool LayoutGroup::watching = Frame::AddSystem(Phase::Layout, -5, WatchChildren);

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("alignment", &LayoutGroup::alignment);
}
REGISTER_TYPE(LayoutGroup);

void LayoutGroup::OnEnable() {
    LayoutComponent::OnEnable();
    EnabledGroups().push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(EnabledGroups(), this);
}

// Finds children that were added, removed, switched on or off, or resized without a mark. A layout
// that resizes children alters the hash as well, so its group is marked once more at the next
// watch.
void LayoutGroup::WatchChildren() {
    for (const Ref<LayoutGroup>& group : EnabledGroups()) {
        const size_t now = group->ChildrenSignature();
        if (std::exchange(group->signature, now) != now) {
            Layout::MarkDirty(*group);
        }
    }
}

// The multiplication makes the order of the children count. Their positions are not in the hash,
// so moving a child by hand does not bring on a layout.
size_t LayoutGroup::ChildrenSignature() const {
    size_t hash = 0;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (const Ref<RectTransform> rect = child->GetRect(); rect && rect->Owner()->IsActiveSelf()) {
            for (float side : {rect->Size().x, rect->Size().y}) {
                hash = hash * 1000003 + rect.Serial() + std::bit_cast<uint32_t>(side);
            }
        }
    }
    return hash;
}

// Children that are inactive, ignored or empty groups get neither a cell nor spacing.
std::vector<Ref<RectTransform>> LayoutGroup::ArrangedChildren() const {
    std::vector<Ref<RectTransform>> arranged;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Ref<LayoutElement> element = child->Find<LayoutElement>();
        if (child->GetRect() && child->Owner()->IsActiveSelf() && !(element && element->IsIgnored()) &&
            !ShowsNothing(*child)) {
            arranged.push_back(child->GetRect());
        }
    }
    return arranged;
}

// Recursive through `ArrangedChildren`: a group that holds only empty groups is empty too.
bool LayoutGroup::ShowsNothing(const Transform& child) {
    const Ref<LayoutGroup> group = child.Find<LayoutGroup>();
    return group && group->IsEnabled() && group->ArrangedChildren().empty();
}

// Gives 0, 0.5 or 1. The places are numbered row by row, three to a row: 5 is 1 along x (5 % 3 =
// 2) and 0.5 along y (5 / 3 = 1).
float LayoutGroup::AlignmentAlong(int axis) const {
    const int place = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? place % 3 : place / 3) / 2;
}

// Measured from the left or the top edge. In a width of 300 with 10 of padding on both sides, a
// centred content of 100 starts at 10 + 180 * 0.5 = 100.
float LayoutGroup::StartOf(int axis, float size) const {
    return padding[axis == 0 ? 0 : 3] +
           (GetRect()->Size()[axis] - PaddingAlong(axis) - size) * AlignmentAlong(axis);
}

// `start` runs down from the top, but y points up, hence the minus signs: start 10 and size 40
// with the pivot in the middle give y = -30. The size is read before the anchors change, and once
// they meet in one point the size delta is the size itself. The position on the other axis is
// right only after that axis has had its pass.
void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) {
    const Vector2 topLeft(0, 1);
    Vector2 sizes = child.Size();
    Vector2 position = child.AnchoredPosition();
    sizes[axis] = size;
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(sizes);
    child.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Field("spacing", &LinearLayoutGroup::spacing);
    type.Field("controlWidth", &LinearLayoutGroup::controlWidth);
    type.Field("controlHeight", &LinearLayoutGroup::controlHeight);
    type.Field("expandWidth", &LinearLayoutGroup::expandWidth);
    type.Field("expandHeight", &LinearLayoutGroup::expandHeight);
    type.Field("reversed", &LinearLayoutGroup::reversed);
}
REGISTER_TYPE(LinearLayoutGroup);
REGISTER_TYPE(HorizontalLayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup);

void LinearLayoutGroup::SetReversed(bool value) {
    reversed = value;
    Layout::MarkDirty(*this);
}

// A child whose size is not controlled wants just the size it has, so it neither shrinks nor
// stretches; expanding can still give it a larger cell.
Wish LinearLayoutGroup::WishOfChild(const RectTransform& child, int axis) const {
    Wish wish =
        Controls(axis) ? Layout::WishOf(child, axis) : Wish{child.Size()[axis], child.Size()[axis], 0};
    if (axis == 0 ? expandWidth : expandHeight) {
        wish.flexible = std::max(wish.flexible, 1.f);
    }
    return wish;
}

// Adds up the children along the main axis and takes the largest across it. Three children with a
// spacing of 5 add 10 for the gaps.
Wish LinearLayoutGroup::WishAlong(int axis) const {
    const std::vector<Ref<RectTransform>> children = ArrangedChildren();
    Wish total{0, 0, 0};
    for (const Ref<RectTransform>& child : children) {
        const Wish wish = WishOfChild(*child, axis);
        for (float Wish::* part : {&Wish::minimum, &Wish::preferred, &Wish::flexible}) {
            total.*part = axis == mainAxis ? total.*part + wish.*part : std::max(total.*part, wish.*part);
        }
    }
    const float gaps =
        axis == mainAxis && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    return {total.minimum + gaps + PaddingAlong(axis), total.preferred + gaps + PaddingAlong(axis),
            total.flexible};
}

void LinearLayoutGroup::SetLayout(int axis) {
    std::vector<Ref<RectTransform>> children = ArrangedChildren();
    if (reversed) {
        std::ranges::reverse(children);
    }
    const float room = GetRect()->Size()[axis];
    const Wish total = WishAlong(axis);
    const float spare = std::max(0.f, room - total.preferred);
    // How far the children get from minimum to preferred. A room of 200 between totals of 100 and
    // 300 grants half, so a child with 40 and 120 gets 80.
    const float granted = InverseLerp(total.minimum, total.preferred, room);
    const float used =
        total.flexible > 0 ? std::max(room, total.minimum) : Clamp(room, total.minimum, total.preferred);
    float start = StartOf(axis, used - PaddingAlong(axis));
    for (const Ref<RectTransform>& child : children) {
        const Wish wish = WishOfChild(*child, axis);
        float cell = 0;
        if (axis == mainAxis) {
            // Room beyond the preferred total is shared by flexibility: of 200 spare, a child with
            // 1 of 4 gets 50 more.
            cell = Lerp(wish.minimum, wish.preferred, granted) +
                   (total.flexible > 0 ? spare * wish.flexible / total.flexible : 0);
        } else {
            cell = Clamp(room - PaddingAlong(axis), wish.minimum, wish.flexible > 0 ? room : wish.preferred);
            // Across the main axis each child is aligned by itself, so the running `start` is
            // replaced.
            start = StartOf(axis, cell);
        }
        const float size = Controls(axis) ? cell : child->Size()[axis];
        // A child that keeps its own size is aligned within its cell: 60 in a cell of 100,
        // centred, moves in by 20.
        Place(*child, axis, start + (cell - size) * AlignmentAlong(axis), size);
        start += cell + spacing;
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
    type.Field("columns", &GridLayoutGroup::columns);
}
REGISTER_TYPE(GridLayoutGroup);

Vector2Int GridLayoutGroup::Counts() const {
    const int count = static_cast<int>(ArrangedChildren().size());
    // There is one gap fewer than columns, so one spacing is added to the room: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from
    // losing a column that fits exactly.
    const int fitting =
        FloorToInt((GetRect()->Size().x - PaddingAlong(0) + spacing.x + 0.001f) / (cellSize.x + spacing.x));
    const int across = Clamp(columns > 0 ? columns : fitting, 1, std::max(count, 1));
    // Rounds the rows up: 7 children, 3 across, need 3 rows. Without children there are 0 rows.
    return {across, (count + across - 1) / across};
}

float GridLayoutGroup::ExtentAlong(int axis) const {
    // The bound of 0 matters when there are no rows, where the formula would give minus one
    // spacing.
    return std::max(0.f, static_cast<float>(Counts()[axis]) * (cellSize + spacing)[axis] - spacing[axis]);
}

// Minimum and preferred are equal, as cells do not shrink. Unless `columns` is set, the result
// depends on the width the rectangle has now.
Wish GridLayoutGroup::WishAlong(int axis) const {
    const float size = ExtentAlong(axis) + PaddingAlong(axis);
    return {size, size};
}

void GridLayoutGroup::SetLayout(int axis) {
    const int across = Counts().x;
    const float start = StartOf(axis, ExtentAlong(axis));
    int index = 0;
    for (const Ref<RectTransform>& child : ArrangedChildren()) {
        // Fills row by row: with 3 across, index 4 goes to column 1 of row 1, both counted from 0.
        const int step = axis == 0 ? index % across : index / across;
        Place(*child, axis, start + static_cast<float>(step) * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

}  // namespace engine
