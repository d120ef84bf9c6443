#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

/// Fades its object's image or sprite down and up, for ever.
class AutoAlphaPulse : public Component {
public:
    static void Describe(Type<AutoAlphaPulse>& type);

protected:
    void OnStart() override;

private:
    Routine PulseImage();
    Routine PulseSprite();
    void CrossFadeImage(float alpha);

    Ref<Image> image;
    Ref<SpriteRenderer> sprite;
    float duration = 2;  ///< Seconds of game time, each way.
    float minAlpha = 0;
    float maxAlpha = 1;
    Wait wait;
};
