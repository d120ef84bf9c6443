#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// Takes a transform from where it is along a smooth line through points of its parent's space. The pace
/// over the line's length is even but for the ease.
Tween TweenAlong(const Ref<Transform>& target, std::vector<Vector3> localPoints, float seconds);

/// A flight written in content, which its object makes when told to.
class WaypointPath : public Component {
public:
    static void Describe(Type<WaypointPath>& type);

    /// Flies from where it is through the waypoints, leaving out those before `firstWaypoint`.
    Tween Play(int firstWaypoint = 0) const;

private:
    std::vector<Vector3> waypoints;  ///< In the parent's space.
    float duration = 1;              ///< Seconds of scaled time.
    Ease ease = Ease::OutQuad;
};

}  // namespace engine
