#include "game/guidance/visuals/spritesheet_animator.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

void SpritesheetAnimator::Describe(Type<SpritesheetAnimator>& type) {
    type.Field("sprites", &SpritesheetAnimator::sprites);
    type.Field("delayBetweenSprites", &SpritesheetAnimator::delayBetweenSprites);
    type.Field("loop", &SpritesheetAnimator::loop);
}
REGISTER_TYPE(SpritesheetAnimator);

void SpritesheetAnimator::OnStart() {
    _image = Find<Image>();
    if (!_image) {
        _spriteRenderer = Find<SpriteRenderer>();
    }
    if (_image || _spriteRenderer) {
        StartRoutine(Animate());
    }
}

Routine SpritesheetAnimator::Animate() {
    // An empty loop would start again at once, and for ever, within one frame.
    if (sprites.empty()) {
        co_return;
    }
    const float delay = static_cast<float>(delayBetweenSprites) / 1000;
    for (const Ref<Sprite>& sprite : std::vector<Ref<Sprite>>(sprites)) {
        Show(sprite);
        // A wait that is already over costs no frame, so a loop without a delay would never let one pass.
        if (delay > 0) {
            co_await Seconds(delay);
        } else {
            co_await NextFrame();
        }
    }
    if (loop) {
        // The first picture follows the last without a wait of its own.
        StartRoutine(Animate());
        co_await NextFrame();
    }
}

void SpritesheetAnimator::Show(const Ref<Sprite>& sprite) {
    if (_image) {
        _image->SetOverrideSprite(sprite);
    } else if (_spriteRenderer) {
        _spriteRenderer->SetSprite(sprite);
    }
}
