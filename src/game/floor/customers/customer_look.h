#pragma once

#include "framework/core/prelude.h"

struct CustomerOutfit;

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

/// What tells one figure from another at the size that the floor shows it: the build of the body and its
/// clothes, the haircut and its colour, the skin and the head. Read from the figure's parts as they are
/// drawn, so that built guests, guests copied from a template and the people of the story compare alike.
struct CustomerLook {
    /// Of a figure, or of a template of one.
    static CustomerLook Of(const SceneObject& figure);
    /// The same figure in that outfit.
    CustomerLook Wearing(const CustomerOutfit& outfit) const;

    /// Two who share more of the six features than this are taken for one person.
    static constexpr int kMostSharedByStrangers = 3;

    /// How much a figure resembles a crowd: first how many there it would be taken for, then the most
    /// features that it shares with any one there, then how many it shares with all of them together.
    struct Likeness {
        auto operator<=>(const Likeness&) const = default;

        int readsAs = 0;
        int most = 0;
        int total = 0;
    };

    /// How many of the six features the two have in common.
    int SharedFeatures(const CustomerLook& other) const;
    /// In the same pattern: seen across the room, two in one red dotted dress read as one person whatever
    /// their build or head.
    bool DressedAlike(const CustomerLook& other) const { return clothes && clothes == other.clothes; }
    Likeness LikenessTo(const std::vector<CustomerLook>& others) const;
    bool ReadsAs(const CustomerLook& other) const {
        return DressedAlike(other) || SharedFeatures(other) > kMostSharedByStrangers;
    }

    Ref<Mesh> build;
    Ref<Texture> clothes;
    Ref<Mesh> haircut;  ///< None when the hair is not drawn.
    Color hair;
    Color skin;
    Ref<Mesh> head;
};
