// Lids, brows and the mouth are thin sheets that lie on the skull. They are laid out as seen from the front,
// from the skull's centre. A blend shape is the difference between the head with one `Face` and at rest.
#include "parts.h"

namespace {

constexpr Vector2 kEyeCentre{0.215f, -0.035f};
constexpr Vector2 kEyeRadii{0.105f, 0.125f};
constexpr float kBrowHeight = 0.175f;
constexpr float kMouthHeight = -0.27f;

/// How far each layer floats above the skull.
constexpr float kEyeLift = 0.008f;
constexpr float kMouthLift = 0.02f;
constexpr float kLidLift = 0.03f;
constexpr float kLineLift = 0.04f;

/// Seen from behind, the face is drawn into the skull by this share of its distance from the centre, where
/// the skull hides it from every side.
constexpr float kTuckedFace = 0.4f;
/// The ears go into the hair, which closes over the face then.
constexpr float kTuckedEars = 0.9f;
/// In profile the camera looks along the head's x, and the middle of the face makes its outline: whatever
/// is lifted off the face towards the front, as the lids, lashes, brows and glasses are, stands past it.
/// Towards profile they are lifted towards the camera instead, by this much more, which keeps the lids over
/// the eyes.
constexpr float kSidewaysLift = 1.5f;

constexpr Texel kSkinTexel{64, 30};
constexpr Texel kHairTexel{5, 123};
const Color kInk = Rgb(0x2B2330);

/// One half of a face.
struct Side {
    float lid = 0;      ///< The share of the eye that is covered.
    float lidArch = 0;  ///< Raises the middle of a closed eye's line.
    float browInner = 0;
    float browOuter = 0;
    float browArch = 0.022f;
    float corner = 0.012f;  ///< Of the mouth, upwards.
    float width = 0.085f;   ///< Of the mouth, from its middle.
    float teeth = 0;        ///< How far the lips part over them.
};

struct Face {
    Side left;
    Side right;
    float upperLip = 0;  ///< Upwards.
    float lowerLip = 0;  ///< Downwards.
    float cheeks = 0;
};

using Pose = std::function<void(Face&)>;

/// In front it is bent upwards, which keeps the chin's shade off the mouth.
Vector3 SkullNormal(Vector3 position) {
    const Vector3 normal = Normalized((position - kSkullCentre) / (kSkullRadii * kSkullRadii));
    return Normalized(normal + Vector3(0, 0.5f, 0.5f) * glm::smoothstep(0.3f, 0.8f, normal.z));
}

/// The outline grows along the normals, so short ones spare a small feature a thick line.
void ThinOutline(Model& model, size_t firstPoint) {
    for (Point& point : std::span(model.points).subspan(firstPoint)) {
        point.normal *= 0.1f;
    }
}

Vector3 OnFace(Vector2 place, float lift) {
    const float depth = std::sqrt(std::max(0.f, 1 - SquaredLength(place / Vector2(kSkullRadii))));
    return kSkullCentre + Vector3(place, depth * kSkullRadii.z + lift);
}

/// A face's texture is the front view. All the back takes the colour of the rim.
void PaintSkull(Point& point, float, float) {
    const Vector3 unit = (point.position - kSkullCentre) / kSkullRadii;
    point.texel = unit.z < -0.01f ? Texel(64, 64) - 56.f * Normalized(Vector2(unit))
                                  : Texel(64, 64) - 56.f * Vector2(unit);
}

void PaintSkin(Point& point, float, float) {
    point.texel = kSkinTexel;
}

void PaintHair(Point& point, float, float) {
    point.texel = kHairTexel;
}

/// Adds a sheet between two lines. `edges` gives x and the two heights for each t from -1 to 1.
void AddPatch(Model& model, const std::function<Vector3(float t)>& edges, float lift, const Paint& paint,
              Vector2Int quads = {8, 1}) {
    const size_t first = model.points.size();
    // It is added flat and square, since a patch that is closed at rest would not tell which way it faces.
    model.Add([](float u, float v) { return Point{{u, v, 1}}; }, quads, Vector3());
    for (Point& point : std::span(model.points).subspan(first)) {
        const Vector3 edge = edges(2 * point.position.x - 1);
        point.position = OnFace({edge.x, Lerp(edge.y, edge.z, point.position.y)}, lift);
        point.normal = SkullNormal(point.position);
        paint(point, 0, 0);
    }
}

/// Half the height of a unit circle at `t`.
float Chord(float t) {
    return std::sqrt(std::max(0.f, 1 - t * t));
}

/// Crowds the columns towards the ends, where a round outline turns.
float Rounded(float t) {
    return std::sin(t * kPi / 2);
}

void AddLid(Model& model, const Side& side, float sign) {
    const Vector2 radii = kEyeRadii + 0.012f;
    auto x = [&](float t) { return sign * kEyeCentre.x + radii.x * Rounded(t); };
    auto height = [&](float t, float share) {
        return kEyeCentre.y + radii.y * Chord(Rounded(t)) * (1 - 2 * share);
    };
    auto lid = [&](float t) { return Vector3(x(t), height(t, side.lid), height(t, 0)); };
    AddPatch(model, lid, kLidLift, PaintSkin, {8, 2});

    // The lashes of a closed eye stop short of the lid's edge, for a gentler curve.
    const float lashes = side.lid * (side.lid < 1 ? 1 : 0.72f) - side.lidArch;
    auto line = [&](float t) {
        const float thickness = 0.013f + 0.009f * Chord(t) + 0.005f * t * sign;
        return Vector3(x(t) + 0.008f * t, height(t, lashes) - thickness * 1.3f,
                       height(t, lashes) + thickness * 0.7f);
    };
    AddPatch(model, line, kLineLift, Plain(kInk));
}

void AddBrow(Model& model, const Side& side, float sign, float thickness) {
    auto brow = [&](float t) {
        const float outwards = (Rounded(t) * sign + 1) / 2;
        const float y = kBrowHeight + Lerp(side.browInner, side.browOuter - 0.015f, outwards) +
                        side.browArch * (1 - Rounded(t) * Rounded(t));
        const float half = thickness * (0.35f + 0.65f * Chord(Rounded(t))) * Lerp(1.15f, 0.8f, outwards);
        return Vector3(sign * (kEyeCentre.x + 0.005f) + 0.105f * Rounded(t), y - half, y + half);
    };
    AddPatch(model, brow, kLineLift + 0.006f, PaintHair);
}

void AddMouth(Model& model, const Face& face) {
    constexpr float kLine = 0.013f;
    // x, and the heights of the lower and the upper lip.
    auto lips = [&](float t) {
        t = Rounded(t);
        auto mixed = [&](float Side::* value) {
            return Lerp(face.left.*value, face.right.*value, (t + 1) / 2);
        };
        const Side& side = t < 0 ? face.left : face.right;
        const float y = kMouthHeight + side.corner * t * t - 0.4f * mixed(&Side::corner);
        const float teeth = mixed(&Side::teeth) * std::sqrt(Chord(t));
        return Vector3(side.width * t, y - face.lowerLip * Chord(t) - teeth,
                       y + face.upperLip * Chord(t) + teeth);
    };
    auto opening = [&](float t) {
        return lips(t) +
               Vector3(0.012f * Rounded(t), -kLine, kLine) * Vector3(1, Vector2(0.5f + Chord(t) / 2));
    };
    auto tongue = [&](float t) {
        const Vector3 edge = lips(t * 0.5f);
        return Vector3(edge.x, edge.y, edge.y + 0.45f * face.lowerLip * Chord(Rounded(t)));
    };
    auto teeth = [&](float t) {
        const Vector3 edge = lips(t * 0.8f);
        const float bared = 2 * Lerp(face.left.teeth, face.right.teeth, (Rounded(t * 0.8f) + 1) / 2);
        return Vector3(edge.x, edge.z - (bared + 0.2f * face.lowerLip) * std::sqrt(Chord(Rounded(t * 0.8f))),
                       edge.z);
    };
    AddPatch(model, opening, kMouthLift, Plain(Rgb(0x5A2230)), {10, 1});
    AddPatch(model, tongue, kMouthLift + 0.008f, Plain(Rgb(0xE8737F)), {6, 1});
    AddPatch(model, teeth, kMouthLift + 0.014f, Plain(Color::White()));
}

/// How far each point of a head stands off its face towards the front, which it stands sideways in profile:
/// the lids with their lines and lashes, the brows and the rims of glasses. The others keep their place.
using Lifts = std::vector<float>;

/// Where the ears and the face begin among a head's points.
struct FeatureStarts {
    size_t ears = 0;
    size_t face = 0;
    Lifts lifts;
};

/// The points from `first` on lie on the face, as `OnFace` lays them: each is lifted as far as it stands off
/// it.
void LiftedOffTheFace(const Model& model, size_t first, Lifts& lifts) {
    lifts.resize(model.points.size());
    for (size_t i = first; i < model.points.size(); ++i) {
        const Vector3 position = model.points[i].position;
        lifts[i] = position.z - OnFace(Vector2(position - kSkullCentre), 0).z;
    }
}

/// `jaw` widens the lower face at rest, as `cheeks` does when they are blown.
FeatureStarts AddSkull(Model& model, const Face& face, float nose, float jaw) {
    model.AddBall(kSkullCentre, kSkullRadii, PaintSkull, {16, 12});
    for (Point& point : model.points) {
        const float nearness = 1 - std::abs(point.position.y - kSkullCentre.y - kMouthHeight) / 0.22f;
        const float below = glm::smoothstep(0.1f, -0.35f, point.position.y - kSkullCentre.y);
        point.normal = SkullNormal(point.position);
        point.position.x *= 1 + face.cheeks * glm::smoothstep(0.f, 1.f, nearness) + jaw * below;
    }
    const size_t ears = model.points.size();
    for (const float sign : {-1.f, 1.f}) {
        model.AddBall(kSkullCentre + Vector3(sign * 0.56f, -0.09f, 0), {0.075f, 0.1f, 0.06f}, PaintSkin);
    }
    const size_t first = model.points.size();
    model.AddBall(OnFace({0, -0.15f}, 0), Vector3(1, 0.8f, 1.2f) * nose, PaintSkin);
    for (Point& point : std::span(model.points).subspan(first)) {
        point.color = Rgb(0xF2C4B8);
    }
    ThinOutline(model, first);
    return {ears, first};
}

void AddMoustache(Model& model, Lifts&) {
    for (const float sign : {-1.f, 1.f}) {
        model.AddBall(OnFace({sign * 0.105f, -0.2f}, 0.03f), {0.125f, 0.04f, 0.045f}, PaintHair, {8, 4},
                      {0, sign * 14, sign * -4});
    }
}

void AddEarrings(Model& model, Lifts&) {
    for (const float sign : {-1.f, 1.f}) {
        model.AddBall(kSkullCentre + Vector3(sign * 0.57f, -0.25f, 0.03f), Vector3(0.05f),
                      Plain(Rgb(0xF2B63C)), {6, 4});
    }
}

/// Rims round the eyes, a bridge, and the arms back over the ears, which show in profile.
void AddGlasses(Model& model, Lifts& lifts) {
    constexpr float kRim = 0.165f;
    constexpr float kLift = 0.06f;
    const Paint paint = Plain(Rgb(0x8A3B26));
    for (const float sign : {-1.f, 1.f}) {
        auto rim = [&](float t) {
            return OnFace(kEyeCentre * Vector2(sign, 1) + kRim * Vector2(Around(t).x, Around(t).z * 0.95f),
                          kLift);
        };
        model.AddWire(rim, 0.016f, paint, 16);
    }
    model.AddWire([](float t) { return OnFace({(t - 0.5f) * 0.12f, 0.02f * std::sin(t * kPi)}, kLift); },
                  0.014f, paint, 3);
    lifts.resize(model.points.size(), kLift);
    // From the outer edge of each rim round the side of the skull to the top of the ear, resting on it there.
    for (const float sign : {-1.f, 1.f}) {
        const Vector3 start = OnFace({sign * (kEyeCentre.x + kRim), kEyeCentre.y}, kLift) - kSkullCentre;
        const float from = std::atan2(std::abs(start.x), start.z);
        auto arm = [&](float t) {
            const float angle = Lerp(from, kPi / 2 + 0.08f, t);
            const float height = Lerp(start.y, 0.035f, glm::smoothstep(0.f, 0.6f, t));
            const float up = height / kSkullRadii.y;
            const float across = std::sqrt(std::max(0.f, 1 - up * up));
            const float radius =
                across / std::hypot(std::sin(angle) / kSkullRadii.x, std::cos(angle) / kSkullRadii.z);
            // Close to the skull by the time it meets the hair, which it goes under.
            const float lift = Lerp(kLift, 0.012f, glm::smoothstep(0.f, 0.5f, t));
            return kSkullCentre + Vector3(sign * std::sin(angle) * (radius + lift), height,
                                          std::cos(angle) * (radius + lift));
        };
        model.AddWire(arm, 0.012f, paint, 6);
    }
    lifts.resize(model.points.size());
}

/// Two flicks at the outer corner of each eye, where the lid's line ends whether it is open or shut.
void AddLashes(Model& model, float sign) {
    const Vector2 corner(sign * (kEyeCentre.x + kEyeRadii.x + 0.004f), kEyeCentre.y + 0.01f);
    for (const float turn : {0.35f, 0.75f}) {
        const Vector2 reach = Vector2(std::cos(turn) * sign, std::sin(turn)) * 0.055f;
        auto flick = [&](float t) {
            const float along = (t + 1) / 2;
            const Vector2 middle = corner + reach * along;
            const float half = 0.011f * (1 - along) + 0.002f;
            return Vector3(middle.x, middle.y - half, middle.y + half);
        };
        AddPatch(model, flick, kLineLift, Plain(kInk), {3, 1});
    }
}

struct Features {
    float nose;
    float brows;
    void (*addExtra)(Model&, Lifts&) = nullptr;
    bool lashes = false;
    float jaw = 0;
};

/// The skull with its ears comes first; what follows makes the face.
Model MakeHead(const Features& features, const Face& face, FeatureStarts* starts = nullptr) {
    Model model;
    FeatureStarts added = AddSkull(model, face, features.nose, features.jaw);
    for (const auto& [side, sign] : {std::pair(face.left, -1.f), {face.right, 1.f}}) {
        const size_t eye = model.points.size();
        AddLid(model, side, sign);
        AddBrow(model, side, sign, features.brows);
        if (features.lashes) {
            AddLashes(model, sign);
        }
        LiftedOffTheFace(model, eye, added.lifts);
    }
    AddMouth(model, face);
    added.lifts.resize(model.points.size());
    if (features.addExtra) {
        const size_t first = model.points.size();
        features.addExtra(model, added.lifts);
        ThinOutline(model, first);
    }
    added.lifts.resize(model.points.size());
    if (starts) {
        *starts = std::move(added);
    }
    return model;
}

/// In the order in which the game counts them.
std::vector<std::pair<std::string, Pose>> Poses() {
    std::vector<std::pair<std::string, Pose>> poses;
    auto paired = [&](const std::string& name, const Side& posed) {
        poses.emplace_back(name + "Left", [=](Face& face) { face.left = posed; });
        poses.emplace_back(name + "Right", [=](Face& face) { face.right = posed; });
    };
    auto whole = [&](const std::string& name, const Side& posed, float upperLip, float lowerLip,
                     float cheeks = 0) {
        poses.emplace_back(name, [=](Face& face) { face = {posed, posed, upperLip, lowerLip, cheeks}; });
    };
    paired("Smile", {.corner = 0.085f, .width = 0.14f});
    paired("Sulk", {.corner = -0.07f, .width = 0.105f});
    paired("Snarl", {.corner = -0.045f, .width = 0.135f});
    paired("Teeth", {.width = 0.105f, .teeth = 0.032f});
    whole("Open", {}, 0.02f, 0.08f);
    whole("SmileOpen", {.corner = 0.06f, .width = 0.145f}, 0.012f, 0.115f);
    whole("O", {.corner = 0, .width = 0.05f}, 0.045f, 0.06f);
    whole("Kiss", {.corner = 0, .width = 0.03f}, 0.015f, 0.015f);
    whole("Blow", {.corner = 0, .width = 0.035f}, 0.02f, 0.025f, 0.1f);
    paired("Blink", {.lid = 1});
    paired("BlinkHappy", {.lid = 1, .lidArch = 0.52f});
    paired("LidDown", {.lid = 0.4f});
    paired("LidUp", {.lidArch = 0.07f});
    paired("BrowSad", {.browInner = 0.055f, .browOuter = -0.035f, .browArch = -0.008f});
    paired("BrowSurprised", {.browInner = 0.055f, .browOuter = 0.045f, .browArch = 0.04f});
    paired("BrowAngry", {.browInner = -0.115f, .browOuter = 0.025f, .browArch = 0});
    paired("BrowBored", {.browInner = -0.04f, .browOuter = -0.025f, .browArch = 0});
    return poses;
}

Model WithBlendShapes(const Features& features) {
    FeatureStarts starts;
    Model head = MakeHead(features, {}, &starts);
    for (const auto& [name, pose] : Poses()) {
        Face face;
        pose(face);
        const Model posed = MakeHead(features, face);
        head.blendShapes.push_back({name});
        for (size_t i = 0; i < head.points.size(); ++i) {
            head.blendShapes.back().offsets.push_back(posed.points[i].position - head.points[i].position);
        }
    }
    // After those that faces use: the figure turns its face into the skull while its back is turned, so that
    // no edge of an eye, a brow or a pair of glasses peeps past the back of its head.
    head.blendShapes.push_back({std::string(kBehind)});
    for (size_t i = 0; i < head.points.size(); ++i) {
        const Vector3 fromCentre = head.points[i].position - kSkullCentre;
        const float kept = i < starts.ears ? 1 : i < starts.face ? kTuckedEars : kTuckedFace;
        head.blendShapes.back().offsets.push_back(fromCentre * (kept - 1));
    }
    // Towards profile the lids, brows and glasses lie flat on the face, and stand off it along x.
    head.blendShapes.push_back({std::string(kProfile)});
    head.blendShapes.push_back({std::string(kSideways)});
    std::vector<Vector3>& profile = head.blendShapes[head.blendShapes.size() - 2].offsets;
    std::vector<Vector3>& sideways = head.blendShapes.back().offsets;
    for (size_t i = 0; i < head.points.size(); ++i) {
        const float lift = starts.lifts[i];
        const Vector3 position = head.points[i].position;
        const Vector3 onFace = position - Vector3(0, 0, lift) - kSkullCentre;
        profile.push_back(lift > 0 ? kSkullCentre + onFace / Length(onFace / kSkullRadii) - position
                                   : Vector3());
        sideways.emplace_back(kSidewaysLift * lift, 0, 0);
    }
    return head;
}

/// A disc of 9 by 9 points, inside the bottom left cell of the 4 by 4 atlas of eyes.
Model MakeEye(float sign) {
    auto surface = [&](float u, float v) {
        const Vector2 square = 2.f * Vector2(u, v) - 1.f;
        const Vector2 disc =
            square * glm::sqrt(1.f - Vector2(square.y * square.y, square.x * square.x) / 2.f);
        Point point{OnFace(kEyeCentre * Vector2(sign, 1) + disc * kEyeRadii, kEyeLift)};
        point.texel = Texel(16, 112) - 14.f * disc;
        point.normal = kForward;
        return point;
    };
    Model eye;
    eye.Add(surface, {8, 8}, kSkullCentre);
    return eye;
}

}  // namespace

NamedModels MakeHeads() {
    return {
        // Women's heads have lashes, men's a broader jaw and heavier brows.
        {"head_soft", WithBlendShapes({0.045f, 0.02f, nullptr, true})},
        {"head_glasses", WithBlendShapes({0.05f, 0.022f, AddGlasses, true})},
        {"head_earrings", WithBlendShapes({0.042f, 0.02f, AddEarrings, true})},
        {"head_bold", WithBlendShapes({.nose = 0.062f, .brows = 0.032f, .jaw = 0.06f})},
        {"head_moustache",
         WithBlendShapes({.nose = 0.07f, .brows = 0.034f, .addExtra = AddMoustache, .jaw = 0.06f})},
        {"head_spectacles",
         WithBlendShapes({.nose = 0.066f, .brows = 0.034f, .addExtra = AddGlasses, .jaw = 0.06f})},
        {"eye_left", MakeEye(-1)},
        {"eye_right", MakeEye(1)},
    };
}
