#pragma once

#include "game/characters/animation/timed_animation.h"

/// Takes the bones of a figure from one pose to another, for tools.
class TimedAnimation::SlerpAnim : public TimedAnimation::IInterpolable {
public:
    struct SlerpInfo {
        Ref<Transform> bone;
        Quaternion startRot;
        Quaternion endRot;
        Vector3 startPos;
        Vector3 endPos;
        bool turned = false;
        bool moved = false;
    };

    explicit SlerpAnim(Ref<Character> figure);

    void SetStart();
    /// Also puts the start pose back.
    void SetEnd();
    void Interpolate(float fraction) override;

    std::vector<SlerpInfo> list;
    Ref<Character> character;
};
