#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

Ref<SceneObject> OnlyOne(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    return objects[0];
}

/// Each picture and text that the object draws on its canvas, in pixels.
std::vector<Rect> DrawnRects(const SceneObject& object) {
    std::vector<Rect> rects;
    const Ref<Canvas> canvas = Canvas::Of(object);
    if (!canvas) {
        throw Failure("it is not on a canvas");
    }
    auto add = [&](const Graphic& graphic, const std::vector<Vector3>& corners) {
        if (!graphic.IsEnabled() || !IsShown(graphic)) {
            return;
        }
        std::optional<Bounds> seen;
        for (const Vector3& corner : corners) {
            const Vector3 point(canvas->WorldToScreen(corner), 0);
            if (!seen) {
                seen = Bounds{point, point};
            }
            seen->Encapsulate(point);
        }
        rects.push_back({seen->min.x, seen->min.y, seen->max.x - seen->min.x, seen->max.y - seen->min.y});
    };
    // A text covers what its lines draw, not its whole box.
    for (const Ref<Label>& label : object.FindAllInChildren<Label>()) {
        if (!label->ShownText().empty()) {
            const Rect extent = label->Layout().Extent();
            const Ref<Transform> transform = label->GetTransform();
            add(*label, {transform->ToWorld({extent.Min(), 0}), transform->ToWorld({extent.Max(), 0})});
        }
    }
    for (const Ref<Image>& image : object.FindAllInChildren<Image>()) {
        if (image->GetSprite() && image->GetColor().a > 0) {
            const std::array corners = image->GetRect()->WorldCorners();
            add(*image, {corners.begin(), corners.end()});
        }
    }
    return rects;
}

/// Nothing that the second target draws, picture by picture, covers any of what the first draws: a count left
/// in sight beside a card, whose corners may stick out round it.
void ExpectUncovered(Session&, const Line& line) {
    const std::vector<Rect> shown = DrawnRects(*OnlyOne(line.arguments[0]));
    if (shown.empty()) {
        throw Failure("it draws nothing");
    }
    for (const Rect& cover : DrawnRects(*OnlyOne(line.arguments[1]))) {
        for (const Rect& part : shown) {
            if (part.x < cover.Max().x && cover.x < part.Max().x && part.y < cover.Max().y &&
                cover.y < part.Max().y) {
                throw Failure(Format("a picture from {:.0f},{:.0f} to {:.0f},{:.0f} covers it", cover.x,
                                     static_cast<float>(Screen::Height()) - cover.Max().y, cover.Max().x,
                                     static_cast<float>(Screen::Height()) - cover.y));
            }
        }
    }
}

const bool added = AddVerb("expect uncovered TARGET BY", ExpectUncovered);

}  // namespace
