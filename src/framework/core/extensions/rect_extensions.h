#pragma once

#include <vector>

#include "engine/core/text_anchor.h"
#include "framework/core/prelude.h"

namespace engine {
class Renderer;
}  // namespace engine

/// Places in rectangles, and rectangles made from others.
namespace RectExtensions {

/// The upper anchors are at the highest y, unless `zeroOnBottom` turns that over.
Vector2 AnchorPos(Rect rect, TextAnchor anchor, bool zeroOnBottom = false);

/// The rectangle of the renderer's bounds as seen from its position, moved back by half of `rect`'s size.
Rect FitTo(Rect rect, const Ref<Renderer>& renderer);

/// Side by side, with widths in the given proportions. Throws `std::invalid_argument` without any.
std::vector<Rect> HorizontalSplit(Rect rect, const std::vector<float>& ratios);
/// Each side gets half of the margin.
Rect AddMargin(Rect rect, Vector2 margin);
Rect AddMargin(Rect rect, float margin);

}  // namespace RectExtensions
