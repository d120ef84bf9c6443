/*
 * Adds a content check that takes the clips of an Animator's controller, or the clip of a
 * ClipPlayer, and reports against that component each property and event method that its object
 * lacks.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/data/content_check.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void CheckClip(const Component& user, const AnimationClip& clip) {
    for (const std::string& problem : clip.ProblemsOn(*user.Owner())) {
        ContentCheck::Report(user, problem);
    }
}

void CheckClipsOf(Object& object) {
    if (const auto* animator = dynamic_cast<Animator*>(&object); animator && animator->Controller()) {
        for (const Ref<AnimationClip>& clip : animator->Controller()->Clips()) {
            CheckClip(*animator, *clip);
        }
    } else if (const auto* player = dynamic_cast<ClipPlayer*>(&object); player && player->Clip()) {
        CheckClip(*player, *player->Clip());
    }
}

// Initializing this constant is what registers the check; its value is not read.
[[maybe_unused]] const bool kIsAdded = ContentCheck::AddForEach(CheckClipsOf);

}  // namespace
}  // namespace engine
