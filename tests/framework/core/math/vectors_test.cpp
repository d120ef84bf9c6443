/*
 * Verifies vector, line, plane, sphere, angle and matrix geometry with inputs simple enough to
 * work out by hand. Results that went through float maths are mostly matched with a tolerance,
 * while kinds of intersection are matched exactly. Much of the effort goes into borders: touching,
 * parallel and coinciding shapes, points behind a ray and angles many turns away. Several
 * functions report through output parameters or members, so the tests also fix what those hold
 * after a miss.
 */
#include "framework/core/math/angle_extensions.h"
#include "framework/core/math/intersections.h"
#include "framework/core/math/matrix4x_extensions.h"
#include "framework/core/math/near.h"
#include "framework/core/math/qxf_math.h"
#include "framework/core/math/vector_extensions.h"

namespace {

using testing::Optional;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(QXFMath, APointBesideASegmentProjectsOntoIt) {
    const auto nearest = [](Vector2 point) {
        return QXFMath::ProjectPointOnLineSegment(point, {1, 0}, {3, 0});
    };
    EXPECT_THAT(nearest({2, 50}), Near(2, 0));
    EXPECT_THAT(nearest({-4, 1}), Near(1, 0));
    EXPECT_THAT(nearest({9, 1}), Near(3, 0));
}

TEST(QXFMath, PointsOnEitherSideAreOffALine) {
    // Both signs matter, because comparing a signed distance with the tolerance would accept every
    // point on one side.
    for (const float side : {-1.f, 1.f}) {
        EXPECT_FALSE(QXFMath::PointIsOnLine({5, side}, {1, 0}, {0, 0}, 0.01f));
        EXPECT_FALSE(QXFMath::PointIsOnSegment({5, side}, {0, 0}, {10, 0}, 0.01f));
        EXPECT_TRUE(QXFMath::PointIsOnLine({5, side / 1000}, {1, 0}, {0, 0}, 0.01f));
    }
    EXPECT_TRUE(QXFMath::PointIsOnSegment({5, 0}, {0, 0}, {10, 0}, 0.01f));
    // The far end of the segment does not count as on it.
    EXPECT_FALSE(QXFMath::PointIsOnSegment({10, 0}, {0, 0}, {10, 0}, 0.01f));
}

TEST(QXFMath, ProjectsAndSmooths) {
    // The measured point comes last: (0, 5, 0) lies 2 below the plane through (0, 7, 0). In the
    // projection on the next line the point comes first.
    EXPECT_EQ(QXFMath::SignedDistancePlanePoint({0, 7, 0}, kUp, {0, 5, 0}), -2);
    EXPECT_THAT(QXFMath::ProjectPointOnPlane({3, 7, 1}, kUp, {0, 5, 0}), Near(3, 5, 1));
    // The direction precedes the point on the line: this line runs upward through (1, 0, 0).
    EXPECT_THAT(QXFMath::ProjectPointOnLine(Vector3(3, 7, 1), kUp, kRight), Near(1, 7, 0));
    EXPECT_THAT(QXFMath::VectorRejection(Vector2(3, 4), Vector2(5, 0)), Near(0, 4));
    // A vector this short counts as having no direction, so it becomes zero instead of being
    // stretched to 9.
    EXPECT_THAT(QXFMath::SetVectorLength(Vector2(0.000005f, 0), 9), Near(0, 0));
    EXPECT_EQ(QXFMath::DistancePointToLine({3, 4}, {1, 0}, {0, 1}), 3);
    // The remaining distance shrinks exponentially: with a rate of ln 2 over a time of 2, a
    // quarter of 8 is left, which puts the result at 6.
    EXPECT_THAT(Vector2Extensions::LerpOverTime({0, 0}, {8, 0}, std::log(2.f), 2), Near(6, 0));
    EXPECT_TRUE(QXFMath::IsNaN(Vector3(0, NAN, 0)));
}

TEST(QXFMath, IntegerVectorsCountInThousandths) {
    // Halves are truncated toward zero: -2.5 becomes -2 and 1.5 becomes 1.
    EXPECT_EQ(QXFMath::Vector3IntLerp({0, 0, 0}, {10, -5, 3}, 500), Vector3Int(5, -2, 1));
    EXPECT_EQ(QXFMath::normalized({3, 0, -4}), Vector3Int(600, 0, -800));
    EXPECT_EQ(QXFMath::normalized({}), Vector3Int());
    // The squared length is 250000000000, beyond 32 bits, so the sum has to be formed in a wider
    // type.
    EXPECT_EQ(QXFMath::IntDistance({0, 0, 0}, {300000, 400000, 0}), 500000);
    // The dot product stays in 32 bits: 65536 * 65536 wraps to 0, which leaves 6 + 1.
    EXPECT_EQ(QXFMath::Vector3IntDot({65536, 2, 1}, {65536, 3, 1}), 7);
}

TEST(QXFMath, Medians) {
    EXPECT_EQ(QXFMath::Median(std::vector{3, 1, 2, 4}), 2.5f);
    // With an even count the middle two are averaged, and the result returns to the element type:
    // (97 + 100) / 2 is 98.5, cut to 98, the letter b.
    EXPECT_EQ(QXFMath::Median(std::vector{'d', 'a'}), 'b');
    EXPECT_EQ(QXFMath::Median(std::vector<Vector2>{{9, 0}, {1, 0}, {4, 0}}, [](Vector2 v) { return v.x; }),
              4);
    EXPECT_THROW(QXFMath::Median(std::vector<double>()), std::out_of_range);
}

TEST(Lines, CrossUnlessParallel) {
    // Arguments are a point and a direction for each line. From (0, 1) along (1, 1), x reaches 2
    // at y = 3.
    EXPECT_THAT(QXFMath::LineLineIntersection({0, 1}, {1, 1}, {2, 0}, {0, 1}), Optional(Near(2, 3)));
    EXPECT_FALSE(QXFMath::LineLineIntersection({0, 1}, {1, 1}, {2, 0}, {2, 2}));

    Vector3 point{0, 9, 0};
    EXPECT_TRUE(Vector3Extensions::IntersectionXZ(point, {0, 0, 1}, {1, 0, 1}, {2, 0, 0}, kForward));
    EXPECT_FALSE(Vector3Extensions::IntersectionXZ(point, {}, kForward, kRight, kForward));
    // Only x and z are written, so y keeps its 9, and the failed parallel call before this left
    // the point alone.
    EXPECT_THAT(point, Near(2, 9, 3));

    DistanceBetween2Lines skew{.A1 = {0, 0, 0}, .A2 = {4, 0, 0}, .B1 = {1, 2, 3}, .B2 = {1, 2, 2}};
    // Must run before PB, OnA and OnB are read. The closest points are (1, 0, 0) and (1, 2, 0);
    // the second lies on line B beyond its end at z = 2, so it is not on the segment.
    EXPECT_FLOAT_EQ(skew.ComputeDistance(), 2);
    EXPECT_THAT(skew.PB, Near(1, 2, 0));
    EXPECT_TRUE(skew.OnA() && !skew.OnB());
}

TEST(Segments, TouchingCountsForOneTestAndNotForTheOther) {
    Vector2 point;
    Vector2 ratios;
    const auto meets = [&](Vector2 from, Vector2 to) {
        return Vector2Extensions::LineSegmentsIntersect({0, 0}, {4, 0}, from, to, point, ratios.x, ratios.y);
    };
    EXPECT_TRUE(meets({1, 2}, {1, 0}));
    EXPECT_THAT(point, Near(1, 0));
    EXPECT_FALSE(meets({1, 2}, {1, 1}));
    // On a miss the point is reset to zero, but the ratios still tell where the lines would cross:
    // a quarter along the first segment and twice the length of the second.
    EXPECT_THAT(point, Near(0, 0));
    EXPECT_THAT(ratios, Near(0.25f, 2));
    EXPECT_FALSE(meets({1, 0}, {2, 0}));
    // Overlapping segments on one line have no single crossing, which is shown by ratios of -1.
    EXPECT_THAT(ratios, Near(-1, -1));

    EXPECT_FALSE(QXFMath::SegmentIntersecting({0, 0}, {4, 0}, {1, 2}, {1, 0}));
    EXPECT_TRUE(QXFMath::SegmentIntersecting({0, 0}, {4, 0}, {1, 2}, {1, -1}));

    // The result pairs the position along the line, 8 / 4 = 2, with the distance 3. The segment
    // version measures from the nearer end: a 4 by 3 offset gives 5.
    EXPECT_THAT(Vector2Extensions::PointToLineDistance({8, 3}, {0, 0}, {4, 0}), Near(2, 3));
    EXPECT_EQ(Vector2Extensions::PointToSegmentDistance({8, 3}, {0, 0}, {4, 0}), 5);
}

TEST(Angles, ComeWithinOneTurnHoweverLarge) {
    using namespace AngleExtensions;
    // The second argument is the lower bound of the turn. Both ends can occur: 720 ends at 360,
    // and -720 at 0.
    EXPECT_EQ(NormalizeAngleInDegrees(720, 0), 360);
    EXPECT_EQ(NormalizeAngleInDegrees(-720, 0), 0);
    // Removing one turn at a time would never finish at this size, as a float this large does not
    // change when 360 is subtracted.
    EXPECT_EQ(NormalizeAngleInDegrees(360 * 0x1p60f, 0), 360);
    EXPECT_EQ(NormalizeAngleInDegrees(-3'600'010, -90), -10);
    // Near 1e20 a float cannot resolve a single turn, so the bound itself is the answer.
    EXPECT_EQ(NormalizeAngleInDegrees(0, 1e20f), 1e20f);
    EXPECT_EQ(NormalizeAngleInRadians(INFINITY, 0), INFINITY);
    EXPECT_FLOAT_EQ(NormalizeAngleInRadians(-kPi / 2, 0), 1.5f * kPi);
    EXPECT_THAT(NormalizeEulerAngles({190, -190, 540}), Near(-170, 170, 180));
    // The angle is signed and does not depend on the vectors' lengths.
    EXPECT_FLOAT_EQ(Vector3Extensions::RealAngle(kRight * 3.f, kForward), -kPi / 2);
}

TEST(Matrices, ComeApart) {
    const Quaternion turn = FromEuler({20, -50, 70});
    const Matrix4 scaled = Compose({1, 2, 3}, turn, {4, 5, 6});
    EXPECT_THAT(Matrix4xExtensions::Position(scaled), Near(1, 2, 3));
    EXPECT_THAT(Matrix4xExtensions::Scale(scaled), Near(4, 5, 6));
    const Vector3 probe{1, 2, 3};
    // Rotations are compared by what they do to a vector, since a quaternion and its negative
    // describe the same turn.
    EXPECT_THAT(Matrix4xExtensions::Rotation(Compose({}, turn, Vector3(1))) * probe,
                IsNearVector(turn * probe));
    EXPECT_THAT(MultiplyVector(Vector3Extensions::OuterProduct(probe, kUp), kUp), IsNearVector(probe));
}

TEST(Plane, HasAFrameForEveryAxis) {
    // All six directions are tried because building tangents from one fixed helper axis fails
    // where the normal is parallel to it.
    for (const Vector3& axis : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        const Plane plane(axis, {});
        EXPECT_THAT(Cross(plane.tangent2, plane.tangent1), IsNearVector(axis));
        EXPECT_EQ(Vector3Extensions::MostTangentAxis(axis + 0.1f), glm::abs(axis));
    }
}

TEST(Plane, ProjectsMirrorsAndRefusesBadPoints) {
    // The normal is given with length 2; the distances below come out right only if it is scaled
    // to length 1.
    const Plane plane({0, 2, 0}, {0, 5, 0});
    EXPECT_THAT(plane.ProjectedPoint({3, 7, 1}), Near(3, 5, 1));
    EXPECT_THAT(plane.SymetricPoint({3, 7, 1}), Near(3, 3, 1));
    EXPECT_THAT(plane.ProjectedVector({3, 7, 1}), Near(3, 0, 1));
    EXPECT_THAT(Plane({}, kRight, kUp).normal, Near(0, 0, 1));
    // Seen from a distance of 4, a sphere of radius 2 has its visible edge in a plane 2² / 4 = 1
    // in front of its centre, hence 3.
    EXPECT_FLOAT_EQ(Plane::SphereBackPlaneSeenFromPosition({}, {0, 0, 4}, 2).Distance({}), 3);
    EXPECT_THAT([] { Plane({}, {}, kUp); },
                ThrowsMessage<std::invalid_argument>(StrEq("2 points are too close")));
    EXPECT_THAT([] { Plane({}, kUp, -kUp); },
                ThrowsMessage<std::invalid_argument>(StrEq("The given points are aligned")));
}

TEST(Plane, MeetsPlanes) {
    using Kind = PlanePlaneIntersection::Type;
    const Plane floor(kUp, {0, 5, 0});
    // Opposite normals can still describe the same plane, so the position decides between
    // coinciding and parallel.
    EXPECT_EQ(PlanePlaneIntersection(floor, Plane(-kUp, {1, 5, 0})).type, Kind::Plane);
    EXPECT_EQ(PlanePlaneIntersection(floor, Plane(-kUp, {1, -5, 0})).type, Kind::None);
    const PlanePlaneIntersection edge(floor, Plane({1, 1, 0}, {2, 5, 9}));
    EXPECT_EQ(edge.type, Kind::Line);
    EXPECT_THAT(edge.O, Near(2, 5, 0));
    // The direction follows the order of the planes, as the cross product of their normals, and is
    // scaled to length 1.
    EXPECT_THAT(edge.D, Near(0, 0, -1));
}

TEST(Sphere, TouchesAPlaneFromEitherSide) {
    using Kind = PlaneSphereIntersection::eType;
    const Plane floor(kUp, {});
    for (const auto& [height, kind] : {std::pair{2, Kind::Point}, {-2, Kind::Point}, {3, Kind::None}}) {
        EXPECT_EQ(PlaneSphereIntersection(floor, {0, height, 0}, 2).type, kind) << height;
    }
    const PlaneSphereIntersection cut(floor, {0, 1, 0}, 2);
    EXPECT_EQ(cut.type, Kind::Circle);
    // A plane 1 away from the centre cuts a sphere of radius 2 in a circle of radius √(4 - 1).
    EXPECT_THAT(cut.ProjectOnCircle({9, 9, 0}), Near(std::sqrt(3.f), 0, 0));
}

TEST(Sphere, MeetsLinesAndRays) {
    const LineSphereIntersection through({-5, 0, 0}, kRight, {}, 1);
    EXPECT_EQ(through.type, LineSphereIntersection::eType::TwoPoints);
    EXPECT_THAT(Vector2(through.t0, through.t1), Near(4, 6));
    EXPECT_EQ(LineSphereIntersection({-5, 1, 0}, kRight, {}, 1).type,
              LineSphereIntersection::eType::OnePoint);
    // On a miss the intersection points are filled with infinity.
    EXPECT_EQ(LineSphereIntersection({-5, 2, 0}, kRight, {}, 1).I1.z, INFINITY);

    EXPECT_THAT(RaySphereIntersection({-5, 0, 0}, kRight, {}, 1).I, Near(-1, 0, 0));
    // From inside the sphere the entry point lies behind the ray, so the exit point is reported.
    EXPECT_THAT(RaySphereIntersection({}, kRight, {}, 1).I, Near(1, 0, 0));
    EXPECT_EQ(RaySphereIntersection({5, 0, 0}, kRight, {}, 1).type, RaySphereIntersection::eType::Behind);
    EXPECT_THAT(Vector3Extensions::RayIntersectSphere({}, kRight, {}, 1), Optional(Near(1, 0, 0)));
    EXPECT_FALSE(Vector3Extensions::RayIntersectSphere({5, 0, 0}, kRight, {}, 1));
}

}  // namespace
