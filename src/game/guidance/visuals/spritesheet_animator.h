#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Shows a list of pictures one after another on its object's image or sprite, like a flip-book.
class SpritesheetAnimator : public Component {
public:
    static void Describe(Type<SpritesheetAnimator>& type);

    std::vector<Ref<Sprite>> sprites;
    int delayBetweenSprites = 100;  ///< Milliseconds of scaled time; 0 or less shows each for one frame.
    bool loop = false;

protected:
    void OnStart() override;

private:
    Routine Animate();
    void Show(const Ref<Sprite>& sprite);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Image> _image;
};
