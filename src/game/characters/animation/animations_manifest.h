#pragma once

#include "framework/core/components/asset_singleton.h"

namespace engine {
class AnimationClip;
}

/// A catalogue of clips with tags, for tools. The game reads nothing from it.
class AnimationsManifest : public AssetSingleton<AnimationsManifest> {
public:
    struct TaggedAnimation {
        static void Describe(Type<TaggedAnimation>& type);

        TaggedAnimation() = default;
        TaggedAnimation(Ref<AnimationClip> tagged, std::string tag);

        Ref<AnimationClip> clip;
        std::vector<std::string> tags;
    };

    static void Describe(Type<AnimationsManifest>& type);

    std::vector<TaggedAnimation> animations;
};

/// The tags that such tools offer.
class AnimationTagList : public AssetSingleton<AnimationTagList> {
public:
    struct AnimationTagGroup {
        static void Describe(Type<AnimationTagGroup>& type);

        std::string groupName;
        std::vector<std::string> tags;
    };

    static void Describe(Type<AnimationTagList>& type);

    std::vector<AnimationTagGroup> tagGroups;
};

/// Marks a clip field for such a tool's picker.
struct PickableAnimationAttribute {
    explicit PickableAnimationAttribute(const std::string& commaSeparatedTags = "");

    std::vector<std::string> tags;
};
