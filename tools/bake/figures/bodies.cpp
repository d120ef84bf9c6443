/*
 * Builds skinned bodies, with shoes or barefoot, and shoes as models of their own. `Shaped`
 * completes a trunk's profile, `Barefoot` turns it and adds arms, hands and legs, and `AddShoes`
 * puts shoes where those legs end. The paints passed along set each point's place in the texture
 * and the bones that move it.
 */
#include "parts.h"

namespace {

// A body's texture is in bands: the trunk, unrolled with its front in the middle; an arm, from the shoulder
// on the left to the hand; a leg likewise; and the shoes.
constexpr float kTrunkTop = 1.26f;
// Just below the lowest hem, the kaftan's at 0.27, whose row is then 79.2, still within the band.
constexpr float kTrunkBottom = 0.26f;
constexpr float kTrunkBand = 80;
constexpr float kArmRow = 88;
constexpr float kLegRow = 104;
constexpr Texel kHandTexel{122, kArmRow};
constexpr Texel kShoeTexel{48, 121};

struct Build {
    std::vector<Vector2> trunk;  ///< Radius and height, from the neck down.
    float depth;
    float limbs;  ///< A factor on their thickness.
};

void PaintTrunk(Point& point, float u, float) {
    constexpr float kWaistBottom = 0.6f;
    constexpr float kWaistTop = 0.85f;
    point.texel = {Lerp(1.f, kTextureSide - 1, u),
                   kTrunkBand * InverseLerp(kTrunkTop, kTrunkBottom, point.position.y)};
    point.secondBone = Bone::Spine;
    // Spreads the bend of the waist over a stretch of the trunk: at height 0.725 the spine and the
    // point's first bone have half the weight each.
    point.secondWeight = InverseLerp(kWaistBottom, kWaistTop, point.position.y);
}

// Points round the limb share a texel, so colour changes along its length alone. The values are
// captured by copy, as the paint outlives this call.
Paint Lengthwise(float row, Bone bone) {
    return [=](Point& point, float, float v) {
        point.texel = {Lerp(4.f, kTextureSide - 4, v), row};
        point.bone = bone;
    };
}

Paint Spot(Texel texel, Bone bone) {
    return [=](Point& point, float, float) {
        point.texel = texel;
        point.bone = bone;
    };
}

void AddShoes(Model& model, bool boots) {
    for (const Bone leg : {Bone::LegLeft, Bone::LegRight}) {
        // The same factor as for the ankles in `Barefoot`; the two must change together, or the
        // shoes would no longer sit under the legs.
        const float x = PositionOf(leg).x * 1.08f;
        model.AddBall({x, 0.075f, 0.05f}, {0.115f, 0.085f, 0.17f}, Spot(kShoeTexel, leg));
        if (boots) {
            // The shaft takes no account of the build. Its 0.09 at the lower end still exceeds the
            // thickest ankle, 0.078 * 1.12 = 0.087 for the round build.
            model.AddLimb({x, 0.2f, 0}, {x, 0.1f, 0}, {0.1f, 0.09f}, Spot(kShoeTexel, leg));
        }
    }
}

Model Barefoot(const Build& build) {
    Model model{.isSkinned = true};
    model.AddTurned(build.trunk, build.depth, PaintTrunk);
    for (const auto [arm, hand] :
         {std::pair(Bone::ArmLeft, Bone::HandLeft), {Bone::ArmRight, Bone::HandRight}}) {
        model.AddLimb(PositionOf(arm), PositionOf(hand), Vector2(0.09f, 0.065f) * build.limbs,
                      Lengthwise(kArmRow, arm));
        // Hands have one size in each build, larger than the thickest wrist, 0.065 * 1.12 = 0.073,
        // so the ball covers the end of the arm.
        model.AddBall(PositionOf(hand), Vector3(0.092f), Spot(kHandTexel, hand));
    }
    for (const Bone leg : {Bone::LegLeft, Bone::LegRight}) {
        const Vector3 ankle{PositionOf(leg).x * 1.08f, 0.12f, 0};
        model.AddLimb(PositionOf(leg), ankle, Vector2(0.115f, 0.078f) * build.limbs,
                      Lengthwise(kLegRow, leg));
    }
    return model;
}

Model Shod(const Build& build) {
    Model model = Barefoot(build);
    AddShoes(model, false);
    return model;
}

Model Shoes(bool boots) {
    Model model{.isSkinned = true};
    AddShoes(model, boots);
    return model;
}

// Gives the builds the same neck and shoulders, starting at `kTrunkTop`, where the texture's band
// starts. `belowShoulders` has to go on downwards from below 1.14 and end on the axis.
Build Shaped(std::vector<Vector2> belowShoulders, float depth, float limbs) {
    const Vector2 neckAndShoulders[] = {{0.09f, 1.26f}, {0.1f, 1.18f}, {0.19f, 1.14f}};
    belowShoulders.insert(belowShoulders.begin(), std::begin(neckAndShoulders), std::end(neckAndShoulders));
    return {std::move(belowShoulders), depth, limbs};
}

}  // namespace

NamedModels MakeBodies() {
    const Build slim =
        Shaped({{0.25f, 1.06f}, {0.265f, 0.9f}, {0.255f, 0.72f}, {0.27f, 0.56f}, {0.22f, 0.46f}, {0, 0.42f}},
               0.8f, 1);
    const Build round =
        Shaped({{0.27f, 1.06f}, {0.34f, 0.92f}, {0.375f, 0.76f}, {0.36f, 0.6f}, {0.28f, 0.46f}, {0, 0.39f}},
               0.92f, 1.12f);
    // The last point is on the axis a little above the hem, 0.34 over 0.32, so the underside is
    // drawn up into the skirt.
    const Build dress = Shaped({{0.235f, 1.06f},
                                {0.245f, 0.93f},
                                {0.21f, 0.77f},
                                {0.29f, 0.62f},
                                {0.37f, 0.42f},
                                {0.385f, 0.35f},
                                {0.34f, 0.32f},
                                {0, 0.34f}},
                               0.85f, 0.9f);
    const Build kaftan = Shaped({{0.26f, 1.06f},
                                 {0.315f, 0.92f},
                                 {0.33f, 0.74f},
                                 {0.375f, 0.54f},
                                 {0.39f, 0.36f},
                                 {0.37f, 0.29f},
                                 {0.32f, 0.27f},
                                 {0, 0.29f}},
                                0.9f, 1.05f);
    // The outfits are barefoot, to go with the shoes that are baked apart: both take their places
    // from the same bones.
    return {
        {"body_slim", Shod(slim)},     {"body_round", Shod(round)},       {"body_dress", Shod(dress)},
        {"body_kaftan", Shod(kaftan)}, {"outfit_dress", Barefoot(dress)}, {"outfit_slim", Barefoot(slim)},
        {"shoes_flat", Shoes(false)},  {"shoes_boots", Shoes(true)},
    };
}
