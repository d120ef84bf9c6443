#pragma once

#include "framework/core/prelude.h"

class Character;

/// Copies a figure to show it away from the floor.
class CharacterCloner {
public:
    /// The copy faces the viewer at the origin, without shadow or outline. Empty for an empty `character`.
    /// Under an inactive `parent`, its behaviour can be taken off before that has come to life.
    static Ref<Character> Clone(const Ref<Character>& character, const Ref<Transform>& parent = {});
};
