#include "framework/core/extensions/rect_extensions.h"

#include <numeric>

#include "engine/render/renderer.h"

namespace RectExtensions {

Vector2 AnchorPos(Rect rect, TextAnchor anchor, bool zeroOnBottom) {
    const int index = static_cast<int>(anchor);
    if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight) {
        throw std::out_of_range(Format("{} is no anchor", index));
    }
    const int column = index % 3;
    const int row = zeroOnBottom ? index / 3 : 2 - index / 3;
    return rect.Min() + rect.Size() * (Vector2(column, row) / 2.f);
}

Rect FitTo(Rect rect, const Ref<Renderer>& renderer) {
    const Bounds worldBounds = renderer->WorldBounds();
    const Vector3 position = renderer->GetTransform()->Position();
    const Vector2 corner = Vector2(worldBounds.min - position) - rect.Size() / 2.f;
    return {corner.x, corner.y, worldBounds.Size().x, worldBounds.Size().y};
}

std::vector<Rect> HorizontalSplit(Rect rect, const std::vector<float>& ratios) {
    if (ratios.empty()) {
        throw std::invalid_argument("A rectangle cannot be split into no pieces");
    }
    const float total = std::accumulate(ratios.begin(), ratios.end(), 0.f);
    std::vector<Rect> pieces;
    float x = rect.x;
    for (const float ratio : ratios) {
        const float width = rect.width * (ratio / total);
        pieces.push_back({x, rect.y, width, rect.height});
        x += width;
    }
    return pieces;
}

Rect AddMargin(Rect rect, Vector2 margin) {
    return {rect.x - margin.x / 2, rect.y - margin.y / 2, rect.width + margin.x, rect.height + margin.y};
}

Rect AddMargin(Rect rect, float margin) {
    return AddMargin(rect, Vector2(margin));
}

}  // namespace RectExtensions
