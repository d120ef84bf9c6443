#include "parts.h"

namespace {

constexpr Vector3 kCentre = PositionOf(Bone::Neck) + kSkullCentre;

/// Hair's texture is unrolled like a map: the crown at the top, the face in the middle.
void PaintLock(Point& point, float u, float v) {
    point.texel = {Lerp(2.f, 126.f, u), Lerp(2.f, 110.f, v)};
    point.bone = Bone::Neck;
}

void PaintTuft(Point& point, float, float v) {
    PaintLock(point, 0.02f, 0.45f + 0.4f * v);
}

/// The direction from the skull's centre, `degrees` down from the crown.
Vector3 Towards(float u, float degrees) {
    return Around(u) * std::sin(degrees * kDegToRad) + kUp * std::cos(degrees * kDegToRad);
}

struct Cap {
    /// Degrees from the crown to the hair's edge, all the way round from the nape.
    std::vector<float> hairline;
    float volume = 1.1f;
    /// From 0 for hair that follows the skull to 1 for hair that hangs straight from its widest part.
    float hang = 0;
};

Model CapOver(const Cap& cap) {
    constexpr int kRows = 8;
    constexpr float kEdge = 1 - 1.f / kRows;
    constexpr float kRoots = 0.96f;
    auto surface = [&](float u, float v) {
        const float degrees = Sample(cap.hairline, u - std::floor(u)) * std::min(v / kEdge, 1.f);
        const Vector3 onSkull = Towards(u, degrees);
        const Vector3 hanging = degrees > 90 ? Around(u) + kUp * onSkull.y : onSkull;
        const Vector3 outer = Lerp(onSkull, hanging, cap.hang) * cap.volume;
        // The last row curls under, into the skull.
        const Vector3 inner = Towards(u, degrees + 4) * kRoots;
        Point point{kCentre + Lerp(outer, inner, InverseLerp(kEdge, 1, v)) * kSkullRadii};
        PaintLock(point, u, degrees / 150);
        return point;
    };
    Model model{.isSkinned = true};
    model.Add(surface, {24, kRows}, kCentre);
    return model;
}

/// With the shape that the figure takes while its back is turned: the hair closes over the face, down to the
/// jaw in front and to the nape at the back, so that no cheek shows at the edge of the back of the head.
Model Capped(const Cap& cap) {
    constexpr float kJaw = 135;  // Degrees from the crown.
    Model model = CapOver(cap);
    Cap closed = cap;
    // A little fuller, over the jaw that men's heads widen.
    closed.volume += 0.04f;
    const float nape = std::ranges::max(cap.hairline);
    for (size_t i = 0; i < closed.hairline.size(); ++i) {
        const float fromFront = std::abs(static_cast<float>(i) / (closed.hairline.size() - 1) - 0.5f);
        closed.hairline[i] = std::max(nape, Lerp(nape, kJaw, glm::smoothstep(0.35f, 0.15f, fromFront)));
    }
    const Model over = CapOver(closed);
    model.blendShapes.push_back({std::string(kBehind)});
    for (size_t i = 0; i < model.points.size(); ++i) {
        model.blendShapes.back().offsets.push_back(over.points[i].position - model.points[i].position);
    }
    return model;
}

Model Short() {
    Model hair =
        Capped({{128, 126, 118, 100, 92, 96, 62, 50, 52, 56, 64, 96, 92, 100, 118, 126, 128}, 1.08f});
    hair.AddBall(kCentre + Vector3(0.08f, 0.44f, 0.27f), {0.3f, 0.14f, 0.2f}, PaintTuft, {8, 4},
                 {20, 0, -10});
    hair.AddBall(kCentre + Vector3(-0.2f, 0.41f, 0.25f), {0.18f, 0.11f, 0.16f}, PaintTuft, {8, 4},
                 {20, 0, 25});
    return hair;
}

Model Curls() {
    struct Ring {
        float degrees;
        int curls;
        float gap;  ///< The share of the ring that is left free for the face.
    };
    Model hair = Capped({{128, 124, 100, 70, 52, 70, 100, 124, 128}, 1.05f});
    for (const Ring ring : {Ring{17, 3, 0}, {46, 9, 0}, {74, 7, 0.36f}, {106, 4, 0.6f}}) {
        for (int i = 0; i < ring.curls; ++i) {
            const float u = 0.5f + Lerp(ring.gap / 2, 1 - ring.gap / 2, (i + 0.5f) / ring.curls);
            hair.AddBall(kCentre + Towards(u, ring.degrees) * kSkullRadii, Vector3(0.175f), PaintTuft, {8, 4},
                         {90, 0, 0});
        }
    }
    return hair;
}

/// What is left round a bald crown: from above one ear round the back to the other, and down to the nape as
/// any haircut is, so that from behind the lower half of the head is hair. A band with bare skin under it
/// would read from behind as the strap of a pair of glasses.
Model Wreath() {
    constexpr float kReach = 0.27f;  // Of the way round, each side of the nape.
    auto surface = [&](float u, float v) {
        const float around = Lerp(-kReach, kReach, u);
        const float side = std::abs(around) / kReach;
        const float degrees =
            Lerp(Lerp(72.f, 84.f, side), Lerp(148.f, 110.f, glm::smoothstep(0.4f, 1.f, side)), v);
        const float volume = 1.03f + 0.05f * std::sin(v * kPi) * (1 - 0.5f * side);
        Point point{kCentre + Towards(around, degrees) * volume * kSkullRadii};
        PaintLock(point, around - std::floor(around), degrees / 150);
        return point;
    };
    Model hair{.isSkinned = true};
    hair.Add(surface, {12, 4}, kCentre);
    return hair;
}

/// Its sides fall behind the cheeks, so that the face shows in profile.
Model Bob() {
    return Capped(
        {{138, 138, 138, 138, 136, 112, 66, 58, 60, 58, 66, 112, 136, 138, 138, 138, 138}, 1.13f, 0.75f});
}

Model Bun() {
    Model hair =
        Capped({{130, 128, 120, 108, 96, 88, 70, 58, 42, 58, 70, 88, 96, 108, 120, 128, 130}, 1.09f});
    hair.AddBall(kCentre + Vector3(0, 0.58f, -0.16f), {0.22f, 0.19f, 0.21f}, PaintTuft, {10, 6});
    hair.AddBall(kCentre + Vector3(0, 0.5f, -0.13f), {0.24f, 0.07f, 0.22f}, Plain(Rgb(0xE2475B), Bone::Neck));
    return hair;
}

/// Straight to the shoulders, parted in the middle.
Model Long() {
    return Capped(
        {{150, 150, 150, 148, 146, 140, 64, 52, 58, 52, 64, 140, 146, 148, 150, 150, 150}, 1.12f, 1});
}

/// Cut close all round, with a side parting swept over the brow.
Model Crop() {
    Model hair = Capped({{114, 112, 106, 96, 86, 78, 56, 46, 44, 48, 60, 78, 86, 96, 106, 112, 114}, 1.04f});
    hair.AddBall(kCentre + Vector3(0.16f, 0.4f, 0.3f), {0.3f, 0.09f, 0.18f}, PaintTuft, {8, 4}, {10, 0, -18});
    return hair;
}

/// Kessa's: swept to one side, with a tail and a golden band.
Model Ponytail() {
    const Paint gold = Plain(Rgb(0xF2B63C), Bone::Neck);
    Model hair = Capped(
        {{132, 130, 124, 112, 100, 112, 62, 44, 52, 60, 72, 112, 100, 112, 124, 130, 132}, 1.11f, 0.4f});
    hair.AddBall(kCentre + Vector3(-0.27f, 0.43f, -0.36f), {0.13f, 0.12f, 0.12f}, gold);
    auto tail = [](float u, float v) {
        const float down = (1 - std::cos(v * kPi)) / 2;
        const Vector3 spine(-0.4f - 0.27f * std::sin(down * 2.3f), 0.6f - 1.15f * down, -0.48f);
        Point point{kCentre + spine + Around(u) * std::sin(v * kPi) * Lerp(0.27f, 0.1f, down)};
        PaintTuft(point, u, v);
        return point;
    };
    hair.Add(tail, {8, 8});
    // Over the crown from temple to temple, where it goes in under the hair: were it to run on down to the
    // ears, it would be seen from behind as a stripe down the side of the head, across where the face is.
    auto band = [](float t) {
        constexpr float kReach = 0.36f;  // Of a turn, each side of the crown.
        const float share = Lerp(-1.f, 1.f, t) + 2 * (t - Clamp01(t));
        const float angle = share * kReach * kPi;
        const float sink = Lerp(1.11f, 0.98f, glm::smoothstep(0.6f, 1.f, std::abs(share)));
        return kCentre + Vector3(std::sin(angle), 0.91f * std::cos(angle), 0.42f * std::cos(angle)) *
                             kSkullRadii * sink;
    };
    hair.AddWire(band, 0.04f, gold);
    return hair;
}

}  // namespace

NamedModels MakeHaircuts() {
    NamedModels haircuts{
        {"hair_short", Short()}, {"hair_curls", Curls()}, {"hair_wreath", Wreath()},
        {"hair_bob", Bob()},     {"hair_bun", Bun()},     {"hair_ponytail", Ponytail()},
        {"hair_long", Long()},   {"hair_crop", Crop()},
    };
    // Tufts, curls and bands added after the cap keep their place.
    for (auto& [name, hair] : haircuts) {
        for (Model::BlendShape& shape : hair.blendShapes) {
            shape.offsets.resize(hair.points.size());
        }
    }
    return haircuts;
}
