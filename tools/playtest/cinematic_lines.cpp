// What a scene does with its cast and its camera: where a figure faces, which face it makes, where the camera
// looks and whether it shakes.

#include <charconv>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/characters/character.h"
#include "game/characters/faces/facial_expression.h"
#include "game/characters/space/plane_proj.h"
#include "game/cinematics/camera/vrax_camera_shakers.h"
#include "platform/ratio/camera_group.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

constexpr float kShapeTolerance = 0.5f;  ///< Of a blend shape's 0 to 100.
constexpr float kCameraTolerance = 0.02f;

Ref<Character> FigureOf(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    const Ref<Character> figure = objects[0]->FindInChildren<Character>();
    if (!figure || !figure->characterTransform) {
        throw Failure("it is no figure");
    }
    return figure;
}

/// The side of the room that a figure turns its face to: "left", "right", "front" (toward the player) or
/// "back", whichever its facing is nearest.
std::string FacingOf(const Character& figure) {
    const Vector3 forward = figure.characterTransform->Forward();
    if (std::abs(forward.x) > std::abs(forward.z)) {
        return forward.x > 0 ? "right" : "left";
    }
    return forward.z > 0 ? "back" : "front";
}

void ExpectFacing(Session&, const Line& line) {
    const std::string facing = FacingOf(*FigureOf(line.arguments[0]));
    if (facing != line.arguments[1]) {
        throw Failure("it faces " + facing);
    }
}

/// The figure makes the face of that expression asset, or with "none" no face of a scene's own.
void ExpectFace(Session&, const Line& line) {
    const auto face = FigureOf(line.arguments[0])->GetCurrentFacialExpressionSettings();
    if (line.arguments[1] == "none") {
        if (face) {
            throw Failure("it makes a face: " + face->ToString());
        }
        return;
    }
    const Ref<FacialExpression> expected = Assets::Load<FacialExpression>(line.arguments[1]);
    if (!face) {
        throw Failure("it makes no face of its own");
    }
    const FacialExpression::Settings& wanted = *expected->settings;
    float off = 0;
#define SHAPE(field, index) off = std::max(off, std::abs(face->field - wanted.field));
#include "game/characters/faces/face_shapes.inc"
#undef SHAPE
    if (off > kShapeTolerance) {
        throw Failure("it makes another face: " + face->ToString());
    }
}

Ref<CameraGroup> Cameras() {
    const Ref<CameraGroup> group = FindOfType<CameraGroup>();
    if (!group || group->cameras.empty() || !group->cameras[0]) {
        throw Failure("there is no camera group");
    }
    return group;
}

/// A place may lie left of or below the origin.
float Coordinate(const std::string& word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw BadLine(Format("'{}' is no number", word));
    }
    return number;
}

/// The camera group stands at X, Y and zooms by ZOOM (2 is twice as close).
void ExpectCamera(Session&, const Line& line) {
    const Ref<CameraGroup> group = Cameras();
    const Vector3 at = group->GetTransform()->LocalPosition();
    const float zoom = group->orthographicSize / group->cameras[0]->orthographicSize;
    if (std::abs(at.x - Coordinate(line.arguments[0])) > kCameraTolerance ||
        std::abs(at.y - Coordinate(line.arguments[1])) > kCameraTolerance ||
        std::abs(zoom - Coordinate(line.arguments[2])) > kCameraTolerance) {
        throw Failure(Format("it stands at {:.2f}, {:.2f} and zooms by {:.2f}", at.x, at.y, zoom));
    }
}

template <bool kShaking>
void ExpectShaking(Session&, const Line&) {
    const Ref<VRAXCineCameraShaker> shaker = FindOfType<VRAXCineCameraShaker>();
    if (static_cast<bool>(shaker && shaker->IsEnabled()) != kShaking) {
        throw Failure(kShaking ? "no scene shakes the camera" : "a scene shakes the camera");
    }
}

/// The perspective camera of a close shot, while one is shown.
Ref<Camera> ShotCamera() {
    const Ref<SceneObject> object = FindObject("Cine3D_Camera");
    const Ref<Camera> lens = object ? object->Find<Camera>() : nullptr;
    if (!lens || !lens->IsEnabled()) {
        throw Failure("no close shot is shown");
    }
    return lens;
}

/// The close shot's field of view, in degrees, as it was fitted to the screen's shape.
void ExpectLens(Session&, const Line& line) {
    constexpr float kDegrees = 0.05f;
    const float degrees = ShotCamera()->fieldOfView;
    if (std::abs(degrees - Coordinate(line.arguments[0])) > kDegrees) {
        throw Failure(Format("it sees {:.2f} degrees", degrees));
    }
}

/// Everything drawn of the target is whole within the close shot's frame.
void ExpectInShot(Session&, const Line& line) {
    const Ref<Camera> lens = ShotCamera();
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    std::optional<Bounds> seen;
    for (const Ref<Renderer>& renderer : objects[0]->FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) {
            continue;
        }
        const Bounds viewed = lens->BoundsInViewport(renderer->WorldBounds());
        if (!seen) {
            seen = viewed;
        }
        seen->Encapsulate(viewed);
    }
    if (!seen) {
        throw Failure("it draws nothing");
    }
    if (seen->min.x < 0 || seen->min.y < 0 || seen->max.x > 1 || seen->max.y > 1) {
        throw Failure(
            Format("it spans {:.2f} to {:.2f} of the shot's width and {:.2f} to {:.2f} of its height",
                   seen->min.x, seen->max.x, seen->min.y, seen->max.y));
    }
}

/// Where the target's pictures are drawn on its canvas, in the screen's pixels.
Bounds ControlOnScreen(const SceneObject& object) {
    const std::optional<Bounds> drawn = DrawnOnScreen(object);
    if (!drawn) {
        throw Failure("it is not on a canvas");
    }
    return *drawn;
}

/// Where the room's camera shows the renderer's picture, in the screen's pixels.
std::optional<Bounds> SeenByTheRoom(const Renderer& renderer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    return camera->BoundsOnScreen(renderer.WorldBounds());
}

/// The target, a control on a canvas, covers nothing that the room's camera shows but its backdrop (a picture
/// that fills more than half of the screen, such as the walls and floor): no figure and no thing of the room;
/// with `figures`, no figure. A meeting of at most 1.2 % of the screen's height either way is the outline or
/// soft shadow round a picture, and does not count.
void ExpectCoversNothing(Session&, const Line& line) {
    const bool figuresOnly = line.arguments.size() > 1 && line.arguments[1] == "figures";
    if (line.arguments.size() > 1 && !figuresOnly) {
        throw BadLine("only 'figures' may follow the target");
    }
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    const Bounds control = ControlOnScreen(*objects[0]);
    const Ref<Camera> camera = Camera::Main();
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
        if (!camera || !renderer->IsEnabled() || !IsShown(*renderer) || Canvas::Of(*renderer->Owner()) ||
            (figuresOnly && !renderer->Owner()->FindInParents<Character>())) {
            continue;
        }
        const Bounds seen = camera->BoundsOnScreen(renderer->WorldBounds());
        const float width = std::min(seen.max.x, control.max.x) - std::max(seen.min.x, control.min.x);
        const float height = std::min(seen.max.y, control.max.y) - std::max(seen.min.y, control.min.y);
        const float area = (seen.max.x - seen.min.x) * (seen.max.y - seen.min.y);
        const float sliver = 0.012f * static_cast<float>(Screen::Height());
        if (width > sliver && height > sliver && area <= screen / 2) {
            throw Failure(Format("it covers {} ({:.0f} by {:.0f} pixels of it)",
                                 renderer->Owner()->DebugPath(), width, height));
        }
    }
}

/// The target, a control on a canvas, has room round it: nothing that the room's camera shows but its
/// backdrops (pictures that fill more than half of the screen) lies within PIXELS of it, so that it does not
/// seem to stand on a piece of furniture or under it.
void ExpectRoomRound(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    const float room = line.Number(1);
    const Bounds control = ControlOnScreen(*objects[0]);
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
        if (!renderer->IsEnabled() || !IsShown(*renderer) || Canvas::Of(*renderer->Owner())) {
            continue;
        }
        const std::optional<Bounds> seen = SeenByTheRoom(*renderer);
        if (!seen || (seen->max.x - seen->min.x) * (seen->max.y - seen->min.y) > screen / 2) {
            continue;
        }
        const float apartX = std::max(seen->min.x - control.max.x, control.min.x - seen->max.x);
        const float apartY = std::max(seen->min.y - control.max.y, control.min.y - seen->max.y);
        if (std::max(apartX, apartY) < room) {
            throw Failure(Format("{} lies within {:.0f} pixels of it", renderer->Owner()->DebugPath(),
                                 std::max(apartX, apartY)));
        }
    }
}

/// The figure stands at the depth of its place on the room's floor, as a walk would leave it, wherever the
/// shot put it.
void ExpectAtFloorDepth(Session&, const Line& line) {
    constexpr float kDepth = 0.001f;
    const Ref<Character> figure = FigureOf(line.arguments[0]);
    if (!PlaneProj::Exists()) {
        throw Failure("the room has no floor");
    }
    const Vector3 at = figure->Owner()->GetTransform()->Position();
    const float depth = PlaneProj::Instance()->Z(at.y);
    if (std::abs(at.z - depth) > kDepth) {
        throw Failure(
            Format("it stands at the depth {:.3f}, and its place on the floor at {:.3f}", at.z, depth));
    }
}

/// The height of each black bar, in the screen's pixels, that letterboxes a cinematic to 16:9: none on a
/// screen as wide or wider.
float RatioBar() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return std::max((height - width * 9 / 16) / 2, 0.f);
}

/// Each black bar of the cinematic is as tall as the screen's ratio asks, within PIXELS, whatever the shot:
/// on a screen of 16:9 or wider, none shows.
void ExpectBarsOfTheRatio(Session&, const Line& line) {
    for (const char* name : {"Cinematics HUD/Bars/Top", "Cinematics HUD/Bars/Bottom"}) {
        const std::vector<Ref<SceneObject>> bars = VisibleObjects(name);
        const float tall =
            bars.empty() ? 0 : ControlOnScreen(*bars[0]).max.y - ControlOnScreen(*bars[0]).min.y;
        if (std::abs(tall - RatioBar()) > line.Number(0)) {
            throw Failure(
                Format("{} is {:.0f} pixels tall, where the ratio asks {:.0f}", name, tall, RatioBar()));
        }
    }
}

/// The room's backdrops (its pictures that fill most of the screen: walls and floor, sea and sky) fill the
/// whole picture between the bars, within PIXELS at each edge: the set leaves nothing bare.
void ExpectPictureFilled(Session&, const Line& line) {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    std::optional<Bounds> backdrop;
    for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
        if (!renderer->IsEnabled() || !IsShown(*renderer) || Canvas::Of(*renderer->Owner())) {
            continue;
        }
        const std::optional<Bounds> seen = SeenByTheRoom(*renderer);
        if (!seen) {
            throw Failure("no camera shows the room");
        }
        const float across = std::min(seen->max.x, width) - std::max(seen->min.x, 0.f);
        const float up = std::min(seen->max.y, height) - std::max(seen->min.y, 0.f);
        if (across > 0 && up > 0 && across * up >= 0.5f * width * height) {
            if (!backdrop) {
                backdrop = seen;
            }
            backdrop->Encapsulate(*seen);
        }
    }
    if (!backdrop) {
        throw Failure("the room shows no backdrop");
    }
    const float bar = RatioBar();
    const float bare = std::max(
        {backdrop->min.x, width - backdrop->max.x, backdrop->min.y - bar, height - bar - backdrop->max.y});
    if (bare > line.Number(0)) {
        throw Failure(
            Format("the backdrop spans {:.0f} to {:.0f} across and {:.0f} to {:.0f} up, and the "
                   "picture {:.0f} to {:.0f} up",
                   backdrop->min.x, backdrop->max.x, backdrop->min.y, backdrop->max.y, bar, height - bar));
    }
}

/// Everything the room's camera shows of the target is whole within the picture between the bars.
void ExpectInPicture(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    std::optional<Bounds> seen;
    for (const Ref<Renderer>& renderer : objects[0]->FindAllInChildren<Renderer>()) {
        if (const std::optional<Bounds> part =
                renderer->IsEnabled() && IsShown(*renderer) ? SeenByTheRoom(*renderer) : std::nullopt) {
            if (!seen) {
                seen = part;
            }
            seen->Encapsulate(*part);
        }
    }
    if (!seen) {
        throw Failure("it draws nothing");
    }
    const auto width = static_cast<float>(Screen::Width());
    const float top = static_cast<float>(Screen::Height()) - RatioBar();
    if (seen->min.x < 0 || seen->max.x > width || seen->min.y < RatioBar() || seen->max.y > top) {
        throw Failure(
            Format("it spans {:.0f} to {:.0f} across and {:.0f} to {:.0f} up, and the picture 0 to "
                   "{:.0f} across and {:.0f} to {:.0f} up",
                   seen->min.x, seen->max.x, seen->min.y, seen->max.y, width, RatioBar(), top));
    }
}

/// Where a control was seen on the screen by `pin`, its rectangle in the screen's pixels: a
/// camera's move does not move it, as it moves the canvas that a camera carries.
std::map<std::string, Bounds>& ScreenMarks() {
    static std::map<std::string, Bounds> marks;
    return marks;
}

Bounds OnlyOneDrawn(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    return ControlOnScreen(*objects[0]);
}

/// How far apart two rectangles' edges lie, in pixels: the farthest of the four.
float EdgesApart(const Bounds& one, const Bounds& other) {
    return std::max({std::abs(one.min.x - other.min.x), std::abs(one.min.y - other.min.y),
                     std::abs(one.max.x - other.max.x), std::abs(one.max.y - other.max.y)});
}

std::string Described(const Bounds& drawn) {
    const auto height = static_cast<float>(Screen::Height());
    return Format("{:.0f},{:.0f} to {:.0f},{:.0f}", drawn.min.x, height - drawn.max.y, drawn.max.x,
                  height - drawn.min.y);
}

void MarkOnScreen(Session&, const Line& line) {
    ScreenMarks()[line.arguments[0]] = OnlyOneDrawn(line.arguments[0]);
}

/// The target, a control on a canvas, stands in the screen's bottom corner on that SIDE (left or right):
/// wholly within the outer quarter of the width and the lower quarter of the height.
void ExpectInBottomCorner(Session&, const Line& line) {
    const std::string& side = line.arguments[1];
    if (side != "left" && side != "right") {
        throw BadLine("the side is left or right");
    }
    const Bounds drawn = OnlyOneDrawn(line.arguments[0]);
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const bool inCorner = drawn.max.y <= height / 4 && drawn.min.y >= 0 &&
                          (side == "left" ? drawn.min.x >= 0 && drawn.max.x <= width / 4
                                          : drawn.max.x <= width && drawn.min.x >= width * 3 / 4);
    if (!inCorner) {
        throw Failure(Format("it is drawn at {}", Described(drawn)));
    }
}

/// The target is drawn where `pin` saw it, every edge within a pixel and a half: neither moved
/// nor grown.
void ExpectUnmovedOnScreen(Session&, const Line& line) {
    constexpr float kPixels = 1.5f;
    const auto mark = ScreenMarks().find(line.arguments[0]);
    if (mark == ScreenMarks().end()) {
        throw BadLine("no line has pinned it");
    }
    const Bounds now = OnlyOneDrawn(line.arguments[0]);
    if (EdgesApart(now, mark->second) > kPixels) {
        throw Failure(
            Format("it is drawn at {}, where it was at {}", Described(now), Described(mark->second)));
    }
}

/// For SECONDS of play, whenever the target shows, it is drawn where `pin` saw it, or else where it was first
/// seen in that time, every edge within a pixel and a half: it does not wander while the shot goes on.
void WatchOnScreen(Session& session, const Line& line) {
    constexpr float kPixels = 1.5f;
    const int frames = RoundToInt(line.Number(1) / Session::kFrameSeconds);
    const auto pinned = ScreenMarks().find(line.arguments[0]);
    std::optional<Bounds> first;
    if (pinned != ScreenMarks().end()) {
        first = pinned->second;
    }
    int shown = 0;
    for (int frame = 0; frame < frames; ++frame) {
        session.RunFrames();
        const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
        if (objects.size() != 1) {
            continue;
        }
        const Bounds now = ControlOnScreen(*objects[0]);
        ++shown;
        if (!first) {
            first = now;
        } else if (EdgesApart(now, *first) > kPixels) {
            throw Failure(Format("after {:.2f} s it is drawn at {}, where it was seen at {}",
                                 static_cast<float>(frame + 1) * Session::kFrameSeconds, Described(now),
                                 Described(*first)));
        }
    }
    if (shown == 0) {
        throw Failure("it never showed");
    }
}

/// Where the room's camera shows the target's pictures, in the screen's pixels; none while it shows none.
std::optional<Bounds> SeenInTheRoom(const std::string& target) {
    const Ref<Camera> camera = Camera::Main();
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (!camera || objects.size() > 1) {
        throw Failure(camera ? Format("{} objects are named {}", objects.size(), target) : "no camera is on");
    }
    std::optional<Bounds> seen;
    for (const Ref<Renderer>& renderer :
         objects.empty() ? std::vector<Ref<Renderer>>() : objects[0]->FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || !IsShown(*renderer)) {
            continue;
        }
        const Bounds part = camera->BoundsOnScreen(renderer->WorldBounds());
        if (!seen) {
            seen = part;
        }
        seen->Encapsulate(part);
    }
    return seen;
}

/// For SECONDS of play, the target, once it shows, is drawn at full strength in every frame: it does not
/// fade in and out, pale over a light floor.
void WatchOpaque(Session& session, const Line& line) {
    constexpr float kFull = 0.95f;
    const int frames = RoundToInt(line.Number(1) / Session::kFrameSeconds);
    bool seen = false;
    for (int frame = 0; frame < frames; ++frame) {
        session.RunFrames();
        const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
        if (objects.size() != 1) {
            continue;
        }
        const float alpha = CanvasGroup::EffectOn(objects[0]->GetTransform()).alpha;
        seen = seen || alpha >= kFull;
        if (seen && alpha < kFull) {
            throw Failure(Format("after {:.2f} s it is drawn at {:.0f} % of its strength",
                                 static_cast<float>(frame + 1) * Session::kFrameSeconds, alpha * 100));
        }
    }
    if (!seen) {
        throw Failure("it never showed at full strength");
    }
}

/// For SECONDS of play, the pictures in the room of the first target never meet those of any of the others
/// (named with commas between them) on screen while both show, as one figure's shoes would on another's hair
/// when it walks close behind her.
void WatchApart(Session& session, const Line& line) {
    std::vector<std::string> others;
    for (size_t from = 0; from <= line.arguments[1].size();) {
        const size_t comma = std::min(line.arguments[1].find(',', from), line.arguments[1].size());
        others.push_back(line.arguments[1].substr(from, comma - from));
        from = comma + 1;
    }
    const int frames = RoundToInt(line.Number(2) / Session::kFrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
        session.RunFrames();
        const std::optional<Bounds> one = SeenInTheRoom(line.arguments[0]);
        for (const std::string& target : others) {
            const std::optional<Bounds> other = SeenInTheRoom(target);
            if (!one || !other) {
                continue;
            }
            const float width = std::min(one->max.x, other->max.x) - std::max(one->min.x, other->min.x);
            const float height = std::min(one->max.y, other->max.y) - std::max(one->min.y, other->min.y);
            if (width > 0 && height > 0) {
                throw Failure(Format("after {:.2f} s it meets {}, {:.0f} by {:.0f} pixels",
                                     static_cast<float>(frame + 1) * Session::kFrameSeconds, target, width,
                                     height));
            }
        }
    }
}

/// The pixels of the screen that the renderers draw, found by drawing it with them and without them.
std::vector<bool> DrawnBy(const std::vector<Ref<Renderer>>& renderers) {
    const Bitmap with = Graphics::Capture();
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetEnabled(false);
    }
    const Bitmap without = Graphics::Capture();
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetEnabled(true);
    }
    std::vector<bool> drawn(with.pixels.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        drawn[i] = with.pixels[i] != without.pixels[i];
    }
    return drawn;
}

std::vector<Ref<Renderer>> ShownRenderers(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects are named {} on screen", objects.size(), target));
    }
    std::vector<Ref<Renderer>> shown;
    for (const Ref<Renderer>& renderer : objects[0]->FindAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) {
            shown.push_back(renderer);
        }
    }
    return shown;
}

/// How far apart two colours are, from 0 to 1: the largest difference of red, green and blue.
float ColourDistance(Color32 one, Color32 other) {
    return static_cast<float>(
               std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)})) /
           255.f;
}

/// The target, a thing that a figure holds, can be told from the FIGURE part behind it, such as a coat of
/// the thing's own colour: along the thing's edge where it lies over that part, the thing's pixels just
/// inside differ by more than a third from the part's just outside, on at least SHARE (0 to 1) of that edge,
/// as a light rim does where a dark outline is lost on a dark coat. Where each is drawn is found by drawing
/// the screen with it and without it.
void ExpectStandsOut(Session&, const Line& line) {
    constexpr float kContrast = 1.f / 3;
    const std::vector<Ref<Renderer>> held = ShownRenderers(line.arguments[0]);
    const std::vector<bool> thing = DrawnBy(held);
    for (const Ref<Renderer>& renderer : held) {
        renderer->SetEnabled(false);
    }
    const std::vector<bool> figure = DrawnBy(ShownRenderers(line.arguments[1]));
    for (const Ref<Renderer>& renderer : held) {
        renderer->SetEnabled(true);
    }
    const Bitmap screen = Graphics::Capture();
    const auto index = [&](int x, int y) -> std::optional<size_t> {
        if (x < 0 || y < 0 || x >= screen.size.x || y >= screen.size.y) {
            return std::nullopt;
        }
        return static_cast<size_t>(y) * screen.size.x + x;
    };
    int edge = 0;
    int clear = 0;
    for (int y = 0; y < screen.size.y; ++y) {
        for (int x = 0; x < screen.size.x; ++x) {
            if (!thing[*index(x, y)]) {
                continue;
            }
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                // One pixel in and two out, past the soft edge that blends the two.
                const std::optional<size_t> inside = index(x - dx, y - dy);
                const std::optional<size_t> next = index(x + dx, y + dy);
                const std::optional<size_t> outside = index(x + 2 * dx, y + 2 * dy);
                if (!inside || !next || !outside || !thing[*inside] || thing[*next] || thing[*outside] ||
                    !figure[*outside]) {
                    continue;
                }
                ++edge;
                clear += ColourDistance(screen.pixels[*inside], screen.pixels[*outside]) > kContrast ? 1 : 0;
            }
        }
    }
    if (edge == 0) {
        throw Failure(Format("it lies over nothing of {}", line.arguments[1]));
    }
    const float share = static_cast<float>(clear) / static_cast<float>(edge);
    if (share < line.Number(2)) {
        throw Failure(
            Format("{:.0f} % of its edge over {} stands out from it", share * 100, line.arguments[1]));
    }
}

const bool added =
    AddVerb("expect covers nothing TARGET [figures]", ExpectCoversNothing) &&
    AddVerb("expect facing TARGET SIDE", ExpectFacing) &&
    AddVerb("expect face TARGET EXPRESSION", ExpectFace) && AddVerb("expect camera X Y ZOOM", ExpectCamera) &&
    AddVerb("expect lens DEGREES", ExpectLens) && AddVerb("expect in shot TARGET", ExpectInShot) &&
    AddVerb("expect shaking", ExpectShaking<true>) && AddVerb("expect steady", ExpectShaking<false>) &&
    AddVerb("pin TARGET", MarkOnScreen) && AddVerb("expect bars of the ratio PIXELS", ExpectBarsOfTheRatio) &&
    AddVerb("expect picture filled PIXELS", ExpectPictureFilled) &&
    AddVerb("expect in picture TARGET", ExpectInPicture) &&
    AddVerb("expect at floor depth TARGET", ExpectAtFloorDepth) &&
    AddVerb("expect room round TARGET PIXELS", ExpectRoomRound) &&
    AddVerb("expect pinned TARGET", ExpectUnmovedOnScreen) &&
    AddVerb("expect in bottom corner TARGET SIDE", ExpectInBottomCorner) &&
    AddVerb("watch still TARGET SECONDS", WatchOnScreen) &&
    AddVerb("watch apart TARGET OTHERS SECONDS", WatchApart) &&
    AddVerb("watch opaque TARGET SECONDS", WatchOpaque) &&
    AddVerb("expect stands out TARGET FIGURE SHARE", ExpectStandsOut);

}  // namespace
