#include "game/cinematics/tracks/bubble_clear_of_faces.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/characters/character.h"

namespace {

/// Half widths of the bubble from its pointer, tried after the line's own: nearer the middle first, then
/// each side in turn. Beyond them the pointer would leave the bubble's rounded edge.
constexpr std::array<float, 6> kSides{0.45f, -0.45f, 0.7f, -0.7f, 0.85f, -0.85f};
/// Covering a face counts this many times as much as the same area off the screen.
constexpr float kFaceWeight = 4;

/// Where the room's camera shows the figure's head, in the screen's pixels.
std::optional<Bounds> HeadOnScreen(const Character& figure, const Camera& camera) {
    const Ref<SkinnedMeshRenderer>& head = figure.GetHeadSkinnedMeshRenderer();
    if (!head || !head->IsEnabled() || !IsShown(*head) || !figure.Owner()->IsActive()) {
        return std::nullopt;
    }
    return camera.BoundsOnScreen(head->WorldBounds());
}

float Overlap(const Bounds& one, const Bounds& other) {
    const float width = std::min(one.max.x, other.max.x) - std::max(one.min.x, other.min.x);
    const float height = std::min(one.max.y, other.max.y) - std::max(one.min.y, other.min.y);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

void BubbleClearOfFaces::Describe(Type<BubbleClearOfFaces>& /*type*/) {}
REGISTER_TYPE(BubbleClearOfFaces);

void BubbleClearOfFaces::Follow(const Ref<DialogBalloon>& line, const Ref<Character>& speaker, float offset) {
    balloon = line;
    speakerFigure = speaker;
    ownOffset = offset;
    // Its opening is the last moment it may move: from then on the line is read where it stands.
    line->SetOpenCallback({this, [this] {
                               ChooseSide();
                               settled = true;
                           }});
}

void BubbleClearOfFaces::OnLateUpdate() {
    if (!settled) {
        ChooseSide();
    }
}

void BubbleClearOfFaces::ChooseSide() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Canvas> canvas = balloon ? Canvas::Of(*balloon->Owner()) : nullptr;
    if (!camera || !canvas || !balloon->Owner()->GetRect()) {
        return;
    }
    std::vector<Bounds> faces;
    for (const Ref<Character>& figure : FindAllOfType<Character>()) {
        if (figure == speakerFigure) {
            continue;
        }
        if (const std::optional<Bounds> head = HeadOnScreen(*figure, *camera)) {
            faces.push_back(*head);
        }
    }
    const Bounds screen{{0, 0, 0},
                        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0}};
    const auto cost = [&](float offset) {
        balloon->SetOffset(offset);
        std::optional<Bounds> drawn;
        for (const Vector3& corner : balloon->Owner()->GetRect()->WorldCorners()) {
            const Vector3 point(canvas->WorldToScreen(corner), 0);
            if (!drawn) {
                drawn = Bounds{point, point};
            }
            drawn->Encapsulate(point);
        }
        const Vector3 size = drawn->max - drawn->min;
        float covered = size.x * size.y - Overlap(*drawn, screen);
        for (const Bounds& face : faces) {
            covered += kFaceWeight * Overlap(*drawn, face);
        }
        return covered;
    };
    float best = ownOffset;
    float least = cost(ownOffset);
    for (const float side : kSides) {
        if (least <= 0) {
            break;
        }
        if (const float covered = cost(side); covered < least) {
            least = covered;
            best = side;
        }
    }
    balloon->SetOffset(best);
    // The pointer's picture leans towards the bubble's side.
    balloon->SetPointer(balloon->GetPointer());
}
