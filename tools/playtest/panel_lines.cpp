#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

constexpr float kTolerance = 0.01f;

/// Everything drawn on the target panel, its pictures and the lines of its texts, but the panel's own picture
/// and the ribbon that carries its title, keeps these canvas units from the panel's edges: LEFT BOTTOM RIGHT
/// TOP. A knob past its track or a box against the frame is caught by its picture's rectangle.
void ExpectDrawnInside(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> found = VisibleObjects(line.arguments[0]);
    if (found.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", found.size()));
    }
    const Ref<SceneObject>& panel = found[0];
    const Ref<RectTransform> frame = panel->GetRect();
    if (!frame) {
        throw Failure("it is not on a canvas");
    }
    const Rect local = frame->LocalRect();
    const Rect inner{local.x + line.Number(1), local.y + line.Number(2),
                     local.width - line.Number(1) - line.Number(3),
                     local.height - line.Number(2) - line.Number(4)};
    const size_t below = panel->DebugPath().size();
    auto check = [&](const SceneObject& owner, const Transform& transform, const Rect& extent,
                     const std::string& what) {
        for (const Vector2& corner : {extent.Min(), extent.Max()}) {
            const Vector3 at = frame->ToLocal(transform.ToWorld({corner, 0}));
            if (at.x < inner.x - kTolerance || at.x > inner.Max().x + kTolerance ||
                at.y < inner.y - kTolerance || at.y > inner.Max().y + kTolerance) {
                throw Failure(Format("{} '{}' reaches {:.0f}, {:.0f} of the panel, which keeps {:.0f}, {:.0f} to "
                                     "{:.0f}, {:.0f} for what it holds",
                                     what, owner.DebugPath().substr(below), at.x, at.y, inner.x, inner.y,
                                     inner.Max().x, inner.Max().y));
            }
        }
    };
    auto counts = [&](const Graphic& graphic) {
        return graphic.Owner() != panel && graphic.IsEnabled() && IsShown(graphic) &&
               graphic.GetColor().a > 0 &&
               graphic.Owner()->DebugPath().find("/Ribbon", below) == std::string::npos;
    };
    for (const Ref<Image>& image : panel->FindAllInChildren<Image>()) {
        if (counts(*image) && image->OverrideSprite()) {
            check(*image->Owner(), *image->GetTransform(), image->GetRect()->LocalRect(), "the picture");
        }
    }
    for (const Ref<Label>& label : panel->FindAllInChildren<Label>()) {
        if (counts(*label) && !label->ShownText().empty()) {
            check(*label->Owner(), *label->GetTransform(), label->Layout().Extent(), "the text");
        }
    }
}

const bool added = AddVerb("expect drawn inside TARGET LEFT BOTTOM RIGHT TOP", ExpectDrawnInside);

}  // namespace
