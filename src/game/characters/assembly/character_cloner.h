#pragma once

#include "framework/core/prelude.h"

class Character;

/// Copies a figure to show it away from the floor.
class CharacterCloner {
public:
    /// The copy faces the viewer at the origin, without shadow or outline. Empty for an empty `character`.
    static Ref<Character> Clone(const Ref<Character>& character);
};
