#pragma once

#include <optional>

#include "game/characters/animation/animation_props.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

/// One clip to be played on a figure for a while, over its controller, perhaps with props. Without a clip,
/// `GameParameters::defaultWork` plays in its place. `StartPlayOn` remembers its choice of clip in the record
/// itself; the routines work on a copy, made inside the call.
class TimedAnimation {
public:
    /// A pose that can be shown part of the way to another.
    class IInterpolable {
    public:
        virtual ~IInterpolable() = default;
        virtual void Interpolate(float fraction) = 0;
    };
    class SlerpAnim;

    static void Describe(Type<TimedAnimation>& type);
    void OnLoaded() { _ctp = nullptr; }

    TimedAnimation() = default;
    /// The default work, with `SetDefault`.
    explicit TimedAnimation(int defaultDuration);
    /// Mends a missing duration, blend and speed, and drops the props.
    void SetDefault(int defaultDuration);

    const Ref<AnimationClip>& ClipToPlay();
    void SetClipToPlay(Ref<AnimationClip> value) { _ctp = std::move(value); }
    void SetClip(Ref<AnimationClip> mainClip, Ref<AnimationClip> otherClip);
    void SetRightLeft();
    void SetUpClipToPlay(bool useLeft);
    bool HasClip() const { return clip || alternateClip; }
    bool HasProps() const { return !propsSettings.empty(); }
    const std::vector<AnimationPropsSettings>& GetPropsSettings() const { return propsSettings; }
    /// That of the figure, added and enabled if need be; empty without a clip to play.
    Ref<engine::ClipPlayer> ClipPlayer(const Ref<Character>& character);

    /// The left variant plays if `interestPosition` is to the figure's left.
    void StartPlayOn(const Ref<Character>& character, std::optional<Vector3> interestPosition = {});
    /// Starts, holds for `duration` plus the offset, and stops.
    Routine PlayOn(Ref<Character> character, std::optional<Vector3> interestPosition = {},
                   int durationOffset = 0) const;
    /// Fades back to the controller, then stops at once.
    Routine Stop(Ref<Character> character, Action<> onStopped = {}) const;
    /// At once. The player may be gone.
    void Stop(const Ref<engine::ClipPlayer>& clipPlayer, const Ref<Character>& character) const;
    /// Begins the fade back and releases the props, but leaves the player on.
    void StopPlayOn(const Ref<Character>& character);
    void RemoveProps(const Ref<Character>& character) const;
    /// Holds the clip at a share of its length.
    void SetAdvance(const Ref<Character>& character, float ratio);

    /// Aids for tools that pose figures.
    static void CheckStatesWeights(const Ref<engine::ClipPlayer>& clipPlayer);
    void SampleAnimation(const Ref<SceneObject>& sceneObject, float time);
    void SampleAnimation(const Ref<Character>& character, float time);
    static std::shared_ptr<IInterpolable> CreateInterpolable(const Ref<Character>& character);
    void SetupInterpolationTo(IInterpolable& interpolable, float timeInClip);

    int duration = 0;  ///< Milliseconds of level time, or of game time while the level clock stands.
    Ref<AnimationClip> clip;
    Ref<AnimationClip> alternateClip;  ///< For the other side. The left one's name ends in "left".
    float blendLength = 0;             ///< Seconds of fading in, and out.
    float speed = 0;
    std::vector<AnimationPropsSettings> propsSettings;
    bool initialized = false;
    bool forceFaceCamera = false;
    float angleOffset = 0;      ///< Degrees by which the figure turns for it.
    float angleOffsetSign = 0;  ///< -1 for the left variant and 1 for the right.

private:
    static Routine PlayCopy(TimedAnimation copy, Ref<Character> character,
                            std::optional<Vector3> interestPosition, int durationOffset);
    static Routine StopCopy(TimedAnimation copy, Ref<Character> character, Action<> onStopped);
    void ChooseSide(const Character& character, std::optional<Vector3> interestPosition);
    void StartClipAndProps(engine::ClipPlayer& player, Character& character) const;
    bool FadeBackToAnimator(engine::ClipPlayer& player, const Character& character) const;

    Ref<AnimationClip> leftClip;
    Ref<AnimationClip> rightClip;
    Ref<AnimationClip> _ctp;
};
