/*
 * Models hats, hand-held props and suitcases out of turned profiles, balls, limbs and wires, each
 * part painted in one plain colour. A profile runs from the axis at the top, out and down, and
 * back to the axis, so that its surface closes. Parts that are joined overlap, which hides the
 * seam between them. `MakeAccessories` gathers the results under the names by which `BakeFigures`
 * files them.
 */
#include "parts.h"

namespace {

const Color kPlaster = Rgb(0xF4EBDD);
const Color kSea = Rgb(0x2E8BA6);
const Color kNight = Rgb(0x1F2F4A);

Model SunHat() {
    Model hat;
    hat.AddTurned({{0, 0.34f},
                   {0.25f, 0.31f},
                   {0.42f, 0.2f},
                   {0.49f, 0.03f},
                   {0.8f, -0.03f},
                   {0.83f, -0.07f},
                   {0.78f, -0.09f},
                   {0, 0}},
                  0.95f, Plain(Rgb(0xE3C9A0)), 20);
    // The band lies just outside the crown, so that the straw does not show through: at height
    // 0.03 the crown's radius is 0.49 and the band's is 0.52.
    hat.AddTurned({{0.44f, 0.17f}, {0.48f, 0.14f}, {0.52f, 0.03f}}, 0.95f, Plain(Rgb(0xC8653F)), 20);
    return hat;
}

Model FisherCap() {
    Model hat;
    hat.AddTurned(
        {{0, 0.33f}, {0.35f, 0.3f}, {0.55f, 0.22f}, {0.57f, 0.15f}, {0.5f, 0.08f}, {0.52f, -0.03f}, {0, 0}},
        0.95f, Plain(Rgb(0x35507A)), 20);
    // The peak is a flat ball tilted by 12 degrees. It reaches to about 0.36 + 0.32 = 0.68 in
    // front, past the cap's widest radius of 0.57; the rest of it is hidden in the cap.
    hat.AddBall({0, -0.01f, 0.36f}, {0.4f, 0.045f, 0.32f}, Plain(kNight), {12, 6}, {12, 0, 0});
    hat.AddBall({0, 0.13f, 0.53f}, {0.06f, 0.06f, 0.03f}, Plain(Rgb(0xF2B63C)));
    return hat;
}

Model Cup() {
    Model cup;
    cup.AddTurned({{0, 0.2f}, {0.13f, 0.22f}, {0.14f, 0.19f}, {0.12f, 0.06f}, {0.08f, 0.01f}, {0, 0}}, 1,
                  Plain(kPlaster), 12);
    cup.AddTurned({{0.143f, 0.18f}, {0.134f, 0.12f}}, 1, Plain(kSea), 12);
    // `Around` gives a level circle, so its z is used as height to stand the ring upright. The
    // ring spans x from 0.095 to 0.205, and its inner side is buried in the wall, whose radius
    // there is about 0.13.
    cup.AddWire(
        [](float t) { return Vector3(0.15f + 0.055f * Around(t).x, 0.12f + 0.055f * Around(t).z, 0); },
        0.016f, Plain(kPlaster), 8);
    return cup;
}

Model Cloth() {
    Model cloth;
    cloth.AddBall({}, {0.17f, 0.07f, 0.15f}, Plain(kSea));
    cloth.AddLimb({0.05f, 0, 0.05f}, {0.1f, -0.2f, 0.08f}, {0.1f, 0.04f}, Plain(kSea));
    return cloth;
}

/// A reel-to-reel recorder held by its side: a dark case with two reels on its front.
Model Recorder() {
    constexpr Vector3 kHalfSize{0.2f, 0.13f, 0.07f};
    constexpr float kSquareness = 0.25f;
    Model recorder;
    recorder.AddBall({}, Vector3(1), Plain(kNight), {12, 8});
    // Raising each coordinate of a unit ball to a power below 1 pushes it towards 1 and swells the
    // ball into a rounded box: 0.5 becomes 0.84, which gives x = 0.168 of 0.2. `abs` and `sign`
    // keep the power off negative numbers. This has to come before the reels are added, since it
    // bends whatever points the model holds.
    for (Point& point : recorder.points) {
        point.position =
            kHalfSize * glm::sign(point.position) * glm::pow(glm::abs(point.position), Vector3(kSquareness));
    }
    // The reels are centred on the case's front at z = 0.07, so half of their depth stands out, to
    // 0.09, where the hubs are centred in turn.
    for (const float x : {-0.1f, 0.1f}) {
        recorder.AddBall({x, 0.02f, 0.07f}, {0.075f, 0.075f, 0.02f}, Plain(kPlaster), {10, 4});
        recorder.AddBall({x, 0.02f, 0.09f}, {0.022f, 0.022f, 0.01f}, Plain(Rgb(0xC8653F)), {6, 3});
    }
    // The ring's centre is at the top of the case, 0.13, so its lower half is hidden and the upper
    // half makes the handle.
    recorder.AddWire([](float t) { return Vector3(0.12f * Around(t).x, 0.13f + 0.06f * Around(t).z, 0); },
                     0.015f, Plain(kNight), 10);
    return recorder;
}

/// The temple lamp: a low bronze bowl with a spout to the front and a ring of a handle at the back.
Model TempleLamp() {
    const Color bronze = Rgb(0xB8743A);
    Model lamp;
    lamp.AddTurned({{0, 0.15f}, {0.06f, 0.16f}, {0.13f, 0.12f}, {0.14f, 0.06f}, {0.09f, 0}, {0, 0}}, 1,
                   Plain(bronze), 14);
    lamp.AddLimb({0.1f, 0.09f, 0}, {0.26f, 0.13f, 0}, {0.05f, 0.035f}, Plain(bronze));
    lamp.AddBall({0.27f, 0.135f, 0}, {0.025f, 0.02f, 0.025f}, Plain(Rgb(0x2B2330)));
    lamp.AddBall({0, 0.165f, 0}, {0.04f, 0.03f, 0.04f}, Plain(Rgb(0xF2B63C)));
    lamp.AddWire([](float t) { return Vector3(-0.16f + 0.06f * Around(t).x, 0.1f + 0.06f * Around(t).z, 0); },
                 0.016f, Plain(bronze), 8);
    return lamp;
}

/// A writer's notebook held open, its pages to the front, with a red ribbon.
Model Notebook() {
    Model notebook;
    // Each page is 0.08 to a side of its centre at 0.07, so the two overlap by 0.02 in the middle
    // and leave no gap. They reach 0.15 outwards, which lets 0.01 of the cover show.
    notebook.AddBall({-0.07f, 0, 0}, {0.08f, 0.11f, 0.012f}, Plain(kPlaster), {6, 4});
    notebook.AddBall({0.07f, 0, 0}, {0.08f, 0.11f, 0.012f}, Plain(kPlaster), {6, 4});
    notebook.AddBall({0, 0, -0.012f}, {0.16f, 0.12f, 0.01f}, Plain(Rgb(0x7C8F4B)), {6, 4});
    notebook.AddLimb({0.01f, 0.1f, 0.015f}, {0.02f, -0.16f, 0.015f}, {0.008f, 0.004f}, Plain(Rgb(0xE2475B)));
    return notebook;
}

/// A perfumer's little bottle: a round flask with a gold stopper.
Model Vial() {
    Model vial;
    vial.AddTurned({{0, 0.12f}, {0.03f, 0.12f}, {0.035f, 0.09f}, {0.07f, 0.06f}, {0.065f, 0.01f}, {0, 0}}, 1,
                   Plain(kSea), 12);
    vial.AddBall({0, 0.14f, 0}, {0.03f, 0.03f, 0.03f}, Plain(Rgb(0xF2B63C)));
    return vial;
}

/// It hangs from the origin, with its broad side to the front.
Model Suitcase(Color color) {
    constexpr Vector3 kCentre{0, -0.32f, 0};
    constexpr Vector3 kHalfSize{0.31f, 0.22f, 0.12f};
    constexpr float kSquareness = 0.3f;
    Model suitcase;
    suitcase.AddBall({}, Vector3(1), Plain(color), {16, 10});
    // Bent into a box like the recorder's case, and moved to `kCentre` last, because the power
    // works about the origin.
    for (Point& point : suitcase.points) {
        point.position = kCentre + kHalfSize * glm::sign(point.position) *
                                       glm::pow(glm::abs(point.position), Vector3(kSquareness));
    }
    // Half a strap is 0.26 high and 0.16 deep against the case's 0.22 and 0.12, so it stands out
    // by up to 0.04.
    for (const float x : {-0.16f, 0.16f}) {
        suitcase.AddBall(kCentre + Vector3(x, 0, 0), {0.03f, 0.26f, 0.16f}, Plain(Rgb(0xE3C9A0)));
    }
    return suitcase;
}

Model SuitcaseHandle(float height) {
    Model handle;
    handle.AddWire([height](float t) { return Vector3(0.09f * Around(t).x, height * Around(t).z - 0.1f, 0); },
                   0.02f, Plain(kNight), 10);
    return handle;
}

}  // namespace

NamedModels MakeAccessories() {
    return {{"hat_sun", SunHat()},
            {"hat_fisher", FisherCap()},
            {"prop_cup", Cup()},
            {"prop_cloth", Cloth()},
            {"prop_recorder", Recorder()},
            {"prop_lamp", TempleLamp()},
            {"prop_notebook", Notebook()},
            {"prop_vial", Vial()},
            {"suitcase_green", Suitcase(Rgb(0x7C8F4B))},
            {"suitcase_blue", Suitcase(kSea)},
            {"handle_up", SuitcaseHandle(0.11f)},
            {"handle_down", SuitcaseHandle(0.04f)}};
}
