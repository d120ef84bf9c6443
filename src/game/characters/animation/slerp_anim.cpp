/*
 * Blends a figure's bones between two recorded poses, and samples clips to obtain such poses.
 * `SetupInterpolationTo` records the current pose, samples the clip onto the bones, records what
 * changed and puts the start back. After that `Interpolate` may be called with any fraction, in
 * any order, since it reads just the recorded poses. `CheckStatesWeights` stands apart and repairs
 * the weights of a clip player.
 */
#include "game/characters/animation/slerp_anim.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"

TimedAnimation::SlerpAnim::SlerpAnim(Ref<Character> figure) : character(std::move(figure)) {
    const Ref<Transform> skeleton = TransformExtensions::FindRecursive(character->GetTransform(), "Skeleton");
    // The bones are gathered once, here; transforms added to the skeleton later take no part.
    for (const Ref<Transform>& bone : skeleton->FindAllInChildren<Transform>()) {
        list.push_back({bone, bone->LocalRotation(), bone->LocalRotation(), bone->LocalPosition(),
                        bone->LocalPosition()});
    }
}

void TimedAnimation::SlerpAnim::SetStart() {
    for (SlerpInfo& info : list) {
        info.startRot = info.bone->LocalRotation();
        info.startPos = info.bone->LocalPosition();
    }
}

void TimedAnimation::SlerpAnim::SetEnd() {
    constexpr float kSameRotation = 0.999999f;
    for (SlerpInfo& info : list) {
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // turns of less than about 0.16 degrees count as none.
        info.turned = Dot(info.bone->LocalRotation(), info.startRot) <= kSameRotation;
        info.moved = !Approximately(info.bone->LocalPosition(), info.startPos);
        info.endRot = info.turned ? info.bone->LocalRotation() : info.endRot;
        info.endPos = info.moved ? info.bone->LocalPosition() : info.endPos;
    }
    // Sampling has left the bones in the end pose. Fraction 0 returns the changed ones to the
    // start.
    Interpolate(0);
}

void TimedAnimation::SlerpAnim::Interpolate(float fraction) {
    for (const SlerpInfo& info : list) {
        if (info.turned) {
            info.bone->SetLocalRotation(Slerp(info.startRot, info.endRot, fraction));
        }
        if (info.moved) {
            info.bone->SetLocalPosition(Lerp(info.startPos, info.endPos, fraction));
        }
    }
}

std::shared_ptr<TimedAnimation::IInterpolable> TimedAnimation::CreateInterpolable(
    const Ref<Character>& character) {
    return std::make_shared<SlerpAnim>(character);
}

void TimedAnimation::SetupInterpolationTo(IInterpolable& interpolable, float timeInClip) {
    // Needs an object from `CreateInterpolable`; another kind makes the cast throw
    // `std::bad_cast`.
    auto& slerp = dynamic_cast<SlerpAnim&>(interpolable);
    slerp.SetStart();
    SampleAnimation(slerp.character, timeInClip);
    slerp.SetEnd();
}

void TimedAnimation::SampleAnimation(const Ref<SceneObject>& sceneObject, float time) {
    if (ClipToPlay() && sceneObject) {
        // Times past the end wrap round: 2.5 in a clip of length 2 samples at 0.5. A clip of
        // length 0 is sampled at 0, as `fmod` by zero gives no number.
        _ctp->Sample(sceneObject, _ctp->Length() > 0 ? std::fmod(time, _ctp->Length()) : 0);
    }
}

void TimedAnimation::SampleAnimation(const Ref<Character>& character, float time) {
    SampleAnimation(character->GetAnimator()->Owner(), time);
}

void TimedAnimation::CheckStatesWeights(const Ref<engine::ClipPlayer>& clipPlayer) {
    const std::vector<Ref<ClipState>> states = clipPlayer->States();
    float sum = 0;
    for (const Ref<ClipState>& state : states) {
        sum += state->Weight();
    }
    // Passing this test also means that `states` isn't empty, which dereferencing `max_element`
    // below relies on.
    if (sum <= 1) {
        return;
    }
    LogWarning("Weights are not normalized");
    const Ref<ClipState> heaviest =
        *std::ranges::max_element(states, {}, [](const Ref<ClipState>& state) { return state->Weight(); });
    for (const Ref<ClipState>& state : states) {
        LogInfo(Format("{} {} {}", state->Name(), state->Weight(), heaviest->Name()));
        // Weights of 0.7 and 0.6 become 1 and 0. In a tie the first of the heaviest wins.
        state->SetWeight(state == heaviest ? 1 : 0);
    }
}
