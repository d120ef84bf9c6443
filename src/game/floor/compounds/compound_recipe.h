#pragma once

#include "framework/core/events/event_payloads.h"

namespace engine {
class Sprite;
}

/// One ingredient of a compound's recipe.
class nested::Step : public Tracked {
public:
    Ref<IngredientButton> button;
    Ref<Sprite> balloonSprite;  ///< The compound once this ingredient is in.
};
