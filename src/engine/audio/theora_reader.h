#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Decodes the pictures of an Ogg Theora file, in order. It throws where the file is damaged.
class TheoraReader {
public:
    explicit TheoraReader(std::string_view bytes);
    ~TheoraReader();

    Vector2Int Size() const;
    double FramesPerSecond() const;
    /// Whether the file also holds a Vorbis stream.
    bool HasSound() const;

    /// Moves on to the next picture; false at the end.
    bool Advance();
    /// The picture as red, green, blue and alpha bytes, with the top row first.
    std::vector<uint8_t> Pixels() const;

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder;
};

}  // namespace engine
