/*
 * Changes the opacity and visibility of mock-ups laid over the screen, driven by cheats that act
 * on all of them together. The alpha cheats go through IncrementAlphaBy to SetAlpha, which colours
 * the sprite renderer and the image, whichever of them exist.
 */
#include "framework/services/mockups/mockup.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/core/containers/for_each.h"
#include "framework/core/extensions/color_extensions.h"
#include "framework/services/debug/cheat_function.h"

namespace {

constexpr float kAlphaStep = 0.25f;

}  // namespace

void Mockup::Describe(Type<Mockup>& type) {
    type.Field("alpha", &Mockup::alpha);
    AddCheat(type, CheatCategory::Perf, "IncreaseAlpha", &IncreaseAlpha).KeepMenuOpen();
    AddCheat(type, CheatCategory::Perf, "DecreaseAlpha", &DecreaseAlpha).KeepMenuOpen();
    AddCheat(type, CheatCategory::Perf, "ShowHideMockup", &ShowHideMockup);
}
REGISTER_TYPE(Mockup);

void Mockup::IncreaseAlpha() {
    QXF::ForEach<Mockup>::Do([](const Ref<Mockup>& mockup) { mockup->IncrementAlphaBy(kAlphaStep); });
}

void Mockup::DecreaseAlpha() {
    QXF::ForEach<Mockup>::Do([](const Ref<Mockup>& mockup) { mockup->IncrementAlphaBy(-kAlphaStep); });
}

void Mockup::ShowHideMockup() {
    // Each mock-up flips its own state, so if one is shown and another hidden, they trade places.
    QXF::ForEach<Mockup>::Do(
        [](const Ref<Mockup>& mockup) { mockup->Owner()->SetActive(!mockup->Owner()->IsActiveSelf()); });
}

const Ref<SpriteRenderer>& Mockup::sprite() {
    // Looked up at first use and then kept. While nothing is found, each call searches again, so a
    // renderer added later is still picked up.
    if (!_sprite) {
        _sprite = Find<SpriteRenderer>();
    }
    return _sprite;
}

const Ref<Image>& Mockup::image() {
    if (!_image) {
        _image = Find<Image>();
    }
    return _image;
}

void Mockup::SetAlpha(float value) {
    // The clamped value is the one stored, so repeated steps do not pile up beyond the range: 0.9
    // plus 0.25 gives 1, and one step down from there gives 0.75.
    alpha = Clamp01(value);
    // Replaces the whole colour, including a tint set elsewhere.
    const Color color = ColorExtensions::Alpha(Color::White(), alpha);
    if (sprite()) {
        sprite()->SetColor(color);
    }
    if (image()) {
        image()->SetColor(color);
    }
}
