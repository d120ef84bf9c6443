#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

/// A screen's design, laid over the real thing to compare the two.
class Mockup : public Component {
public:
    static void Describe(Type<Mockup>& type);

    /// These three act on every loaded mock-up, active or not.
    static void IncreaseAlpha();
    static void DecreaseAlpha();
    static void ShowHideMockup();

    /// The object's own, until another is set; either may be empty.
    const Ref<SpriteRenderer>& sprite();
    const Ref<Image>& image();
    void SetSprite(Ref<SpriteRenderer> value) { _sprite = std::move(value); }
    void SetImage(Ref<Image> value) { _image = std::move(value); }

    void SetAlpha(float value);
    void IncrementAlphaBy(float change) { SetAlpha(alpha + change); }

private:
    Ref<SpriteRenderer> _sprite;
    Ref<Image> _image;
    float alpha = 0;
};
