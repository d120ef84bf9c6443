/*
 * Registers the catalogue of tagged clips and the tag groups with the type system, and builds tag
 * lists from constructor arguments.
 */
#include "game/characters/animation/animations_manifest.h"

#include <sstream>

#include "engine/data/describe.h"

void AnimationsManifest::TaggedAnimation::Describe(Type<TaggedAnimation>& type) {
    type.Field("clip", &TaggedAnimation::clip);
    type.Field("tags", &TaggedAnimation::tags);
}
REGISTER_TYPE(AnimationsManifest::TaggedAnimation);

void AnimationsManifest::Describe(Type<AnimationsManifest>& type) {
    type.Field("animations", &AnimationsManifest::animations);
}
REGISTER_TYPE(AnimationsManifest);

void AnimationTagList::AnimationTagGroup::Describe(Type<AnimationTagGroup>& type) {
    type.Field("groupName", &AnimationTagGroup::groupName);
    type.Field("tags", &AnimationTagGroup::tags);
}
REGISTER_TYPE(AnimationTagList::AnimationTagGroup);

void AnimationTagList::Describe(Type<AnimationTagList>& type) {
    type.Field("tagGroups", &AnimationTagList::tagGroups);
}
REGISTER_TYPE(AnimationTagList);

AnimationsManifest::TaggedAnimation::TaggedAnimation(Ref<AnimationClip> tagged, std::string tag)
    : clip(std::move(tagged)) {
    // An empty tag leaves the list empty rather than holding one blank entry.
    if (!tag.empty()) {
        tags.push_back(std::move(tag));
    }
}

PickableAnimationAttribute::PickableAnimationAttribute(const std::string& commaSeparatedTags) {
    std::istringstream list(commaSeparatedTags);
    // Splits at commas without trimming: "run, jump" gives "run" and " jump", and "a,,b" keeps a
    // blank in the middle. An empty string gives no tags.
    for (std::string tag; std::getline(list, tag, ',');) {
        tags.push_back(tag);
    }
}
