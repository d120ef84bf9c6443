/*
 * Moves a transform along a smooth curve through points at an even pace. Begin cuts the curve into
 * short chords and records the distance covered up to each sample; Apply turns progress into a
 * distance and looks up the place there. Apply therefore needs Begin to have filled the samples.
 */
#include "engine/tween/waypoint_path.h"

#include "engine/data/describe.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr int kSamplesPerLeg = 16;

/// A cubic from `from` to `to` whose direction at each end is that between its neighbours.
Vector3 PointOnLeg(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const float rest = 1 - t;
    // The tangent part of a cubic Hermite curve: half of to - before at the start, half of after -
    // from at the end. The factor t * rest makes it zero at both ends, so the curve passes exactly
    // through from and to.
    const Vector3 bend = ((to - before) * rest - (after - from) * t) * (t * rest / 2);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t)) + bend;
}

class Flight : public TweenEffect {
public:
    Flight(const Ref<Transform>& target, std::vector<Vector3> points)
        : target(target), points(std::move(points)) {}

    void Begin() override {
        points.insert(points.begin(), target->LocalPosition());
        samples = {{points.front(), 0}};
        const size_t last = points.size() - 1;
        for (size_t leg = 0; leg < last; ++leg) {
            // The first leg has nothing before it and the last nothing after it, so there the
            // leg's own end point stands in for the missing neighbour.
            const Vector3 before = points[leg > 0 ? leg - 1 : 0];
            const Vector3 after = points[std::min(leg + 2, last)];
            for (int i = 1; i <= kSamplesPerLeg; ++i) {
                const float t = static_cast<float>(i) / kSamplesPerLeg;
                const Vector3 point = PointOnLeg(before, points[leg], points[leg + 1], after, t);
                samples.push_back({point, samples.back().distance + Distance(samples.back().point, point)});
            }
        }
    }

    void Apply(float progress) override {
        const float distance = Clamp01(progress) * samples.back().distance;
        // Finds the first sample strictly farther than distance. The first sample lies at 0, so
        // next is never the beginning and next - 1 exists; the two distances also differ, even
        // where waypoints coincide, so the interpolation below has a length to divide by.
        const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
        if (next == samples.end()) {
            target->SetLocalPosition(points.back());
            return;
        }
        const Sample& passed = *(next - 1);
        const float t = InverseLerp(passed.distance, next->distance, distance);
        target->SetLocalPosition(Lerp(passed.point, next->point, t));
    }

private:
    struct Sample {
        Vector3 point;
        float distance;  ///< From the start.
    };

    Ref<Transform> target;
    std::vector<Vector3> points;
    std::vector<Sample> samples;
};

}  // namespace

Tween TweenAlong(const Ref<Transform>& target, std::vector<Vector3> localPoints, float seconds) {
    return Tween::Start(target, seconds, std::make_unique<Flight>(target, std::move(localPoints)));
}

void WaypointPath::Describe(Type<WaypointPath>& type) {
    type.Field("waypoints", &WaypointPath::waypoints);
    type.Field("duration", &WaypointPath::duration);
    type.Field("ease", &WaypointPath::ease);
}
REGISTER_TYPE(WaypointPath);

Tween WaypointPath::Play(int firstWaypoint) const {
    // With 4 waypoints, a first waypoint of 9 becomes 4 and leaves an empty list; the flight then
    // stays where it began.
    const int skipped = Clamp(firstWaypoint, 0, static_cast<int>(waypoints.size()));
    return TweenAlong(GetTransform(), {waypoints.begin() + skipped, waypoints.end()}, duration)
        .WithEase(ease);
}

}  // namespace engine
