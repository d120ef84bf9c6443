/*
 * Plays a sequence of clips on a character during a cinematic and then loops the last one.
 * ChangeCinematicAnimation starts one routine for the sequence, which hands over to a second for
 * the loop; the loop's first act is to stop the sequence. Both go through a clip player that is
 * created on the animator's object when first needed, and find their clips in it by name.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "game/characters/character.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

constexpr float kLongestFade = 0.3f;  // Seconds.
constexpr float kFadeShare = 0.4f;
constexpr float kNoFade = 1e-5f;
constexpr float kRestartBelowWeight = 0.1f;
constexpr float kLeastOutputWeight = 0.001f;

// A 0.5 s clip fades in over 0.2 s; from 0.75 s upwards the fade stays at 0.3 s.
float FadeInto(const AnimationClip& clip) {
    return std::min(kLongestFade, kFadeShare * clip.Length());
}

}  // namespace

void Character::ChangeCinematicAnimation(std::vector<Ref<AnimationClip>> clips, bool stopPreviousOnes) {
    StopCineAnimationRoutine(false);
    // Emptying the member as well as stopping the routine lets OnDialogSkipped see that no loop is
    // running.
    std::exchange(cineAnimationLoopOnLastRoutine, nullptr).Stop();
    std::erase(clips, nullptr);
    cineAnimationRoutine = StartRoutine(PlayPauseCinematicAnimations(std::move(clips), stopPreviousOnes));
}

Routine Character::PlayPauseCinematicAnimations(std::vector<Ref<AnimationClip>> clips,
                                                bool stopPreviousOnes) {
    // An empty list means stop: the clips end and the output weight drops to its minimum.
    if (stopPreviousOnes || clips.empty()) {
        StopAllClipPlayerStates(clips.empty());
    }
    if (clips.empty() || !PrepareCineClips(clips)) {
        co_return;
    }
    for (size_t i = 0; i + 1 < clips.size(); ++i) {
        const float length = clips[i]->Length();
        CrossfadeTo(clips[i]->Name(), i == 0 && stopPreviousOnes ? 0 : FadeInto(*clips[i]));
        // Wakes early so that the next fade overlaps this clip's end: 2 s before a 1 s clip waits
        // 1.7 s. At most half the clip is given up, so 0.4 s waits 0.2 s.
        co_await Seconds(length - std::min(FadeInto(*clips[i + 1]), length / 2));
    }
    const bool atOnce = clips.size() == 1 && stopPreviousOnes;
    if (atOnce) {
        CrossfadeTo(clips.back()->Name(), 0);
    }
    // Must stay the last step, since the loop routine stops the routine that this runs in.
    StartLoopOnClip(clips.back(), !atOnce);
}

bool Character::PrepareCineClips(const std::vector<Ref<AnimationClip>>& clips) {
    if (!characterAnimator) {
        return false;
    }
    if (!cineClipPlayer) {
        cineClipPlayer = SceneObjectExtensions::EnsureExists<ClipPlayer>(characterAnimator->Owner());
    }
    // A timed animation, which shares the player, switches it off at its end.
    cineClipPlayer->SetEnabled(true);
    for (const Ref<AnimationClip>& clip : clips) {
        cineClipPlayer->AddClip(clip, clip->Name());
    }
    // Needs a list that is not empty, which the caller checks first. OnDialogSkipped jumps to this
    // clip.
    lastPauseClip = clips.back();
    return true;
}

void Character::StartLoopOnClip(Ref<AnimationClip> clip, bool crossfade) {
    SceneObjectExtensions::StopAndStartRoutine(this, cineAnimationLoopOnLastRoutine,
                                               LoopOnClipRoutine(std::move(clip), crossfade));
}

Routine Character::LoopOnClipRoutine(Ref<AnimationClip> clip, bool crossfade) {
    StopCineAnimationRoutine(false);
    // A clip of no length must still let a frame pass.
    const float length = std::max(clip->Length(), Time::kShortestFrame);
    if (crossfade) {
        CrossfadeTo(clip->Name(), FadeInto(*clip));
        co_await Seconds(length);
    }
    // Tested once per pass, so a loop may run on for up to one clip length after the cinematic
    // ends.
    while (cineClipPlayer && LevelScheduler::IsPlayingCinematic()) {
        cineClipPlayer->Play(clip->Name());
        co_await Seconds(length);
    }
}

void Character::CrossfadeTo(const std::string& stateName, float duration) {
    const Ref<ClipState> state = cineClipPlayer ? cineClipPlayer->FindState(stateName) : nullptr;
    if (!state) {
        return;
    }
    // A clip that has almost faded out starts from its beginning; one still clearly visible keeps
    // its place.
    if (state->Weight() < kRestartBelowWeight) {
        state->SetNormalizedTime(0);
    }
    const auto weighted = std::ranges::count_if(
        cineClipPlayer->States(), [](const Ref<ClipState>& other) { return other->Weight() > 0; });
    // With two or more states already contributing, say at 0.6 and 0.4, the wanted one is played
    // outright and the duration is ignored.
    if (weighted >= 2) {
        StopAllAnimations(stateName);
    } else if (std::abs(duration) >= kNoFade) {
        cineClipPlayer->CrossFade(stateName, duration);
    } else {
        cineClipPlayer->StopAll();
        cineClipPlayer->Play(stateName);
    }
}

void Character::StopAllAnimations(const std::string& except) {
    if (cineClipPlayer && cineClipPlayer->FindState(except)) {
        cineClipPlayer->Play(except);
    } else {
        StopAllClipPlayerStates(false);
    }
}

void Character::StopAllClipPlayerStates(bool stopComponent) {
    if (cineClipPlayer) {
        cineClipPlayer->StopAll();
    }
    if (stopComponent) {
        SetCineAnimationOutputWeight(0);
    }
}

void Character::SetCineAnimationOutputWeight(float weight) {
    if (cineClipPlayer) {
        // A request for 0 becomes 0.001, so the output weight never quite reaches zero.
        cineClipPlayer->SetOutputWeight(std::max(weight, kLeastOutputWeight));
    }
}

void Character::StopCurrentAnimations() {
    StopCineAnimationRoutine(false);
    StopAllClipPlayerStates(true);
}

// Leaves the loop routine alone, because that routine calls this itself as it starts.
void Character::StopCineAnimationRoutine(bool destroy) {
    cineAnimationRoutine.Stop();
    if (destroy) {
        Destroy(cineClipPlayer);
    }
}

void Character::OnDialogSkipped() {
    // Does nothing if the loop is already running; otherwise it cuts the sequence short and fades
    // into its last clip.
    if (cineClipPlayer && lastPauseClip && !cineAnimationLoopOnLastRoutine) {
        StartLoopOnClip(lastPauseClip, true);
    }
}
