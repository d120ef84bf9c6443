#pragma once

#include "engine/render/texture.h"

namespace engine {

/// Copies a rectangle of what a render texture's cameras draw now, in its pixels from the bottom left, into
/// the bottom left corner of a new texture of `size`. What lies outside the render texture, or beyond the
/// rectangle in the new texture, is left clear.
Ref<Texture> ReadPixels(RenderTexture& source, const Rect& area, Vector2Int size);

}  // namespace engine
