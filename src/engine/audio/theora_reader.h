#pragma once

#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

/// Decodes the pictures of an Ogg Theora file, in order. It throws where the file is damaged.
class TheoraReader {
public:
    explicit TheoraReader(std::string_view bytes);
    ~TheoraReader();

    double FramesPerSecond() const;
    /// Whether the file also holds a Vorbis stream.
    bool HasSound() const;

    /// Moves on to the next picture; false at the end.
    bool Advance();
    Bitmap Picture() const;

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder;
};

}  // namespace engine
