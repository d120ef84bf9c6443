/*
 * Copies pixels one by one into a new bitmap, clipped against both the source and the copy, and
 * makes a texture of it.
 */
#include "engine/render/render_texture_read.h"

namespace engine {

Ref<Texture> ReadPixels(RenderTexture& source, const Rect& area, Vector2Int size) {
    const Bitmap& drawn = source.Pixels();
    // A size of zero or less becomes one pixel.
    Bitmap copy(glm::max(size, Vector2Int(1)));
    const int fromX = TruncateToInt(area.x);
    const int fromY = TruncateToInt(area.y);
    const int width = std::min(TruncateToInt(area.width), copy.size.x);
    const int height = std::min(TruncateToInt(area.height), copy.size.y);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sourceX = fromX + x;
            const int sourceY = fromY + y;
            // With `area.x` at -2, columns 0 and 1 stay untouched and source column 0 lands in
            // column 2.
            if (sourceX >= 0 && sourceY >= 0 && sourceX < drawn.size.x && sourceY < drawn.size.y) {
                copy.At(x, y) = drawn.At(sourceX, sourceY);
            }
        }
    }
    return Texture::FromBitmap(std::move(copy));
}

}  // namespace engine
