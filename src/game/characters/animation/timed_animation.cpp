/*
 * Plays a clip on a figure through a clip player on its animator's object, then hands the figure
 * back to the animator. Starting picks a side and a clip, turns the figure, starts the clip and
 * adds the props; stopping fades to the animator's current clip, then undoes the turn and the
 * props and switches the player off. `PlayOn` joins the two with a wait. The steps share `_ctp`,
 * the clip chosen, which has to be set before the clip is started or stopped. The routines choose
 * on a copy, so the caller's record keeps its own choice.
 */
#include "game/characters/animation/timed_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/data/describe.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "game/characters/character.h"
#include "game/characters/character_behaviour.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_level_time.h"

namespace {

constexpr float kUsualBlendLength = 0.3f;

/// Null unless there is one with a clip.
std::shared_ptr<TimedAnimation> DefaultWork() {
    const std::shared_ptr<TimedAnimation>& work = GameParameters::Instance()->defaultWork;
    // Asking for a clip also ends the recursion in `StartPlayOn` and `SetAdvance`, which call
    // themselves on this record when they have none to play.
    return work && work->HasClip() ? work : nullptr;
}

bool IsLeftVariant(const AnimationClip& clip) {
    std::string name = clip.Name();
    // The letters are taken as `unsigned char` because `std::tolower` is undefined for negative
    // values other than `EOF`.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.ends_with("left");
}

}  // namespace

void TimedAnimation::Describe(Type<TimedAnimation>& type) {
    type.Field("duration", &TimedAnimation::duration);
    type.Field("clip", &TimedAnimation::clip);
    type.Field("alternateClip", &TimedAnimation::alternateClip);
    type.Field("blendLength", &TimedAnimation::blendLength);
    type.Field("speed", &TimedAnimation::speed);
    type.Field("propsSettings", &TimedAnimation::propsSettings);
    type.Field("initialized", &TimedAnimation::initialized);
    type.Field("forceFaceCamera", &TimedAnimation::forceFaceCamera);
    type.Field("angleOffset", &TimedAnimation::angleOffset);
    type.Field("angleOffsetSign", &TimedAnimation::angleOffsetSign);
}
REGISTER_TYPE(TimedAnimation);

TimedAnimation::TimedAnimation(int defaultDuration) {
    if (const std::shared_ptr<TimedAnimation>& work = GameParameters::Instance()->defaultWork) {
        *this = *work;
    }
    // Fills gaps alone: if the default work lasts 2000, that stays and `defaultDuration` goes
    // unused.
    SetDefault(defaultDuration);
}

void TimedAnimation::SetDefault(int defaultDuration) {
    duration = duration == 0 ? defaultDuration : duration;
    blendLength = blendLength > 0 ? blendLength : kUsualBlendLength;
    speed = speed > 0 ? speed : 1;
    propsSettings.clear();
    initialized = true;
}

// The first choice is kept in `_ctp`. Assigning `clip` directly afterwards doesn't change what
// plays; `SetClip` drops the old choice.
const Ref<AnimationClip>& TimedAnimation::ClipToPlay() {
    if (!_ctp) {
        _ctp = clip ? clip : alternateClip;
    }
    return _ctp;
}

void TimedAnimation::SetClip(Ref<AnimationClip> mainClip, Ref<AnimationClip> otherClip) {
    _ctp = nullptr;
    clip = std::move(mainClip);
    alternateClip = std::move(otherClip);
    SetRightLeft();
}

// Sides exist only where there are two clips. `clip` counts as the right one unless its own name
// ends in "left"; the name of `alternateClip` isn't consulted.
void TimedAnimation::SetRightLeft() {
    const bool hasBoth = clip && alternateClip;
    leftClip = hasBoth ? alternateClip : nullptr;
    rightClip = hasBoth ? clip : nullptr;
    if (hasBoth && IsLeftVariant(*clip)) {
        std::swap(leftClip, rightClip);
    }
}

void TimedAnimation::SetUpClipToPlay(bool useLeft) {
    // Set before the early return, so a single clip still turns the figure towards the chosen
    // side.
    angleOffsetSign = useLeft ? -1 : 1;
    if (!clip || !alternateClip) {
        _ctp = clip ? clip : alternateClip;
        return;
    }
    // `Describe` doesn't list the two sides, so a record filled from its described fields has them
    // worked out on first use.
    if (!leftClip || !rightClip) {
        SetRightLeft();
    }
    _ctp = useLeft ? leftClip : rightClip;
}

// A point at x = 2 and a figure at x = 5 give the left variant and the sign -1; equal x gives the
// right. Without a point the earlier clip and sign stand, which `PlayCopy` relies on.
void TimedAnimation::ChooseSide(const Character& character, std::optional<Vector3> interestPosition) {
    if (interestPosition) {
        SetUpClipToPlay(interestPosition->x < character.GetTransform()->Position().x);
    }
}

Ref<engine::ClipPlayer> TimedAnimation::ClipPlayer(const Ref<Character>& character) {
    if (!ClipToPlay()) {
        return {};
    }
    const auto player =
        SceneObjectExtensions::EnsureExists<engine::ClipPlayer>(character->GetAnimator()->Owner());
    player->SetPlaysAutomatically(false);
    player->SetEnabled(true);
    return player;
}

void TimedAnimation::StartPlayOn(const Ref<Character>& character, std::optional<Vector3> interestPosition) {
    ChooseSide(*character, interestPosition);
    if (!ClipToPlay()) {
        if (const auto work = DefaultWork()) {
            // The side and the clip are then remembered in the default work, and this record's
            // `_ctp` stays empty. `Stop` recognises the case by that.
            work->StartPlayOn(character, interestPosition);
        }
        return;
    }
    if (forceFaceCamera && character->myBehaviour) {
        character->myBehaviour->SetLookAtCamera(false);
    }
    // An offset of 30 with the sign -1 gives -30. While no side has been chosen the sign may still
    // be 0, and so is the offset.
    character->OffsetLookAt(angleOffset * angleOffsetSign,
                            Format("{} {}° * {}", _ctp->Name(), angleOffset, angleOffsetSign));
    const Ref<engine::ClipPlayer> player = ClipPlayer(character);
    Guarded(character.Get(), "A timed animation", [&] { StartClipAndProps(*player, *character); });
}

void TimedAnimation::StartClipAndProps(engine::ClipPlayer& player, Character& character) const {
    player.AddClip(_ctp, _ctp->Name())->SetSpeed(speed);
    if (blendLength > 0) {
        player.CrossFade(_ctp->Name(), blendLength);
    } else {
        player.Play(_ctp->Name());
    }
    // Taken by value, so that switching hands for the alternate clip doesn't alter the record and
    // flip back on the next play.
    for (AnimationPropsSettings settings : propsSettings) {
        if (_ctp == alternateClip && !settings.dontSwitchHandOnAlternateClip) {
            settings.rightHand = !settings.rightHand;
        }
        character.AddProp(settings);
    }
}

// Not a coroutine itself: it picks the record during the call and passes it by value, so the
// routine doesn't depend on `this` staying alive.
Routine TimedAnimation::PlayOn(Ref<Character> character, std::optional<Vector3> interestPosition,
                               int durationOffset) const {
    const std::shared_ptr<TimedAnimation> work = _ctp || HasClip() ? nullptr : DefaultWork();
    return PlayCopy(work ? *work : *this, std::move(character), interestPosition, durationOffset);
}

Routine TimedAnimation::PlayCopy(TimedAnimation copy, Ref<Character> character,
                                 std::optional<Vector3> interestPosition, int durationOffset) {
    copy.ChooseSide(*character, interestPosition);
    // A duration of 3000 with an offset of -500 holds for 2500. With -3000 nothing is left, and
    // the clip isn't even started.
    const int hold = copy.duration + durationOffset;
    if (!copy.ClipToPlay() || hold <= 0) {
        co_return;
    }
    // No position is passed, as the side has been chosen above.
    copy.StartPlayOn(character);
    if (LevelScheduler::Exists() && LevelScheduler::Instance()->ShouldUpdate()) {
        co_await WaitForDurationInLevel(hold);
    } else {
        // `Seconds` takes seconds where the level wait takes milliseconds: 2500 becomes 2.5.
        co_await Seconds(static_cast<float>(hold) / 1000);
    }
    co_await copy.Stop(character);
}

Routine TimedAnimation::Stop(Ref<Character> character, Action<> onStopped) const {
    // An empty `_ctp` is what `StartPlayOn` leaves behind when the default work played instead, so
    // that work is the one to stop.
    const std::shared_ptr<TimedAnimation> work = _ctp ? nullptr : DefaultWork();
    return StopCopy(work ? *work : *this, std::move(character), std::move(onStopped));
}

Routine TimedAnimation::StopCopy(TimedAnimation copy, Ref<Character> character, Action<> onStopped) {
    if (copy._ctp && character) {
        const Ref<engine::ClipPlayer> player = copy.ClipPlayer(character);
        if (copy.blendLength > 0 && copy.FadeBackToAnimator(*player, *character)) {
            co_await Seconds(copy.blendLength);
        }
        // Tested again because the figure may have gone during the fade.
        if (character) {
            copy.Stop(player, character);
        }
    }
    // Reached also when there was no clip or no figure to stop.
    onStopped();
}

// Adds the animator's current clip to the player and fades to it, so that the pose is already near
// the animator's when the player goes off. Gives false if the animator has no current clip;
// `StopCopy` then skips the wait.
bool TimedAnimation::FadeBackToAnimator(engine::ClipPlayer& player, const Character& character) const {
    const Ref<AnimationClip> current = character.GetAnimator()->CurrentClip();
    if (current) {
        player.AddClip(current, current->Name());
        player.CrossFade(current->Name(), blendLength);
    }
    return current != nullptr;
}

void TimedAnimation::Stop(const Ref<engine::ClipPlayer>& clipPlayer, const Ref<Character>& character) const {
    character->OffsetLookAt(0, "end");
    RemoveProps(character);
    // A player marked this way is removed altogether; otherwise it is stopped and disabled, ready
    // for `ClipPlayer` to enable again.
    if (character->ClipPlayerDirty) {
        Destroy(clipPlayer);
    } else if (clipPlayer) {
        clipPlayer->StopAll();
        clipPlayer->SetEnabled(false);
    }
}

void TimedAnimation::StopPlayOn(const Ref<Character>& character) {
    const Ref<engine::ClipPlayer> player = ClipPlayer(character);
    if (!player) {
        return;
    }
    if (blendLength <= 0) {
        Stop(player, character);
    } else if (FadeBackToAnimator(*player, *character)) {
        RemoveProps(character);
    }
}

void TimedAnimation::RemoveProps(const Ref<Character>& character) const {
    for (const AnimationPropsSettings& settings : propsSettings) {
        if (settings.releasePropAtEnd) {
            character->ReleaseProp(settings);
        }
    }
}

void TimedAnimation::SetAdvance(const Ref<Character>& character, float ratio) {
    if (!ClipToPlay()) {
        if (const auto work = DefaultWork()) {
            work->SetAdvance(character, ratio);
        }
        return;
    }
    const Ref<ClipState> state = ClipPlayer(character)->AddClip(_ctp, _ctp->Name());
    // With speed 0 the clip stays at the time set next: a ratio of 0.25 in a clip of length 4
    // holds it at 1.
    state->SetSpeed(0);
    state->SetTime(_ctp->Length() * ratio);
    const auto isTimed = [](const AnimationPropsSettings& settings) {
        return settings.propShowTime > 0 || settings.propReleaseTime > 0;
    };
    if (std::ranges::any_of(propsSettings, isTimed)) {
        LogWarning("Setting the time of an anim with prop with timing isn't recommended");
    }
}
