// Whether a panel leaves an empty band between its parts.

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

Ref<SceneObject> OnlyVisible(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of '{}' are on screen", objects.size(), target));
    }
    return objects[0];
}

/// The lowest and highest that the object's texts and pictures reach, in the units of `frame`.
std::pair<float, float> DrawnHeights(const SceneObject& object, const RectTransform& frame) {
    float lowest = INFINITY;
    float highest = -INFINITY;
    auto add = [&](const Graphic& graphic, const Rect& local) {
        if (!graphic.IsEnabled() || !IsShown(graphic)) {
            return;
        }
        for (const Vector2& corner : {local.Min(), local.Max()}) {
            const float y = frame.ToLocal(graphic.GetTransform()->ToWorld({corner, 0})).y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    };
    for (const Ref<Label>& label : object.FindAllInChildren<Label>()) {
        if (!label->ShownText().empty()) {
            add(*label, label->Layout().Extent());
        }
    }
    for (const Ref<Image>& image : object.FindAllInChildren<Image>()) {
        if (image->GetSprite()) {
            add(*image, image->GetRect()->LocalRect());
        }
    }
    if (lowest > highest) {
        throw Failure(Format("'{}' draws nothing", object.Name()));
    }
    return {lowest, highest};
}

/// What the second target draws begins at most UNITS below the lowest of what the first draws, in the units
/// of the first one's parent: a panel's contents stand close under its title, with no empty band between.
void ExpectCloseUnder(Session&, const Line& line) {
    const Ref<SceneObject> above = OnlyVisible(line.arguments[0]);
    const Ref<SceneObject> below = OnlyVisible(line.arguments[1]);
    const Ref<Transform> parent = above->GetTransform()->Parent();
    const Ref<RectTransform> frame = parent ? parent->Owner()->GetRect() : nullptr;
    if (!frame) {
        throw Failure("the first target stands on no panel");
    }
    const float band = DrawnHeights(*above, *frame).first - DrawnHeights(*below, *frame).second;
    if (band > line.Number(2)) {
        throw Failure(Format("it leaves {:.0f} empty under the first", band));
    }
}

const bool added = AddVerb("expect close under TARGET TARGET UNITS", ExpectCloseUnder);

}  // namespace
