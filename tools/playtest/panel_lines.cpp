#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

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
    const Rect inner = InsetBy(frame->LocalRect(), line);
    const size_t below = panel->DebugPath().size();
    auto check = [&](const SceneObject& owner, const Transform& transform, const Rect& extent,
                     const std::string& what) {
        for (const Vector2& corner : {extent.Min(), extent.Max()}) {
            const Vector3 at = frame->ToLocal(transform.ToWorld({corner, 0}));
            if (at.x < inner.x - kTolerance || at.x > inner.Max().x + kTolerance ||
                at.y < inner.y - kTolerance || at.y > inner.Max().y + kTolerance) {
                throw Failure(
                    Format("{} '{}' reaches {:.0f}, {:.0f} of the panel, which keeps {:.0f}, {:.0f} to "
                           "{:.0f}, {:.0f} for what it holds",
                           what, owner.DebugPath().substr(below), at.x, at.y, inner.x, inner.y, inner.Max().x,
                           inner.Max().y));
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

/// At least SHARE of the first target's rectangle lies on the second's, as a close button on a panel's corner
/// does, rather than hanging off it.
void ExpectOnPanel(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> target = VisibleObjects(line.arguments[0]);
    const std::vector<Ref<SceneObject>> panel = VisibleObjects(line.arguments[1]);
    if (target.size() != 1 || panel.size() != 1 || !target[0]->GetRect() || !panel[0]->GetRect()) {
        throw Failure("each must name one thing on a canvas");
    }
    const Ref<RectTransform> frame = panel[0]->GetRect();
    const Ref<RectTransform> rect = target[0]->GetRect();
    const Rect local = rect->LocalRect();
    const Vector3 one = frame->ToLocal(rect->ToWorld({local.Min(), 0}));
    const Vector3 other = frame->ToLocal(rect->ToWorld({local.Max(), 0}));
    const Rect on = frame->LocalRect();
    const float minX = std::min(one.x, other.x);
    const float maxX = std::max(one.x, other.x);
    const float minY = std::min(one.y, other.y);
    const float maxY = std::max(one.y, other.y);
    const float overlapX = std::max(0.f, std::min(maxX, on.Max().x) - std::max(minX, on.x));
    const float overlapY = std::max(0.f, std::min(maxY, on.Max().y) - std::max(minY, on.y));
    const float area = (maxX - minX) * (maxY - minY);
    const float share = area > 0 ? overlapX * overlapY / area : 0;
    if (share < line.Number(2)) {
        throw Failure(
            Format("{:.2f} of it lies on the panel: it spans {:.0f}, {:.0f} to {:.0f}, {:.0f} of the "
                   "panel, which runs from {:.0f}, {:.0f} to {:.0f}, {:.0f}",
                   share, minX, minY, maxX, maxY, on.x, on.y, on.Max().x, on.Max().y));
    }
}

/// The lines that the first target's text draws keep UNITS of the second target's canvas from its rectangle,
/// as a reason above a row of buttons does.
void ExpectTextClearOf(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> text = VisibleObjects(line.arguments[0]);
    const std::vector<Ref<SceneObject>> other = VisibleObjects(line.arguments[1]);
    const Ref<Label> label = text.size() == 1 ? text[0]->FindInChildren<Label>() : nullptr;
    if (!label || other.size() != 1 || !other[0]->GetRect()) {
        throw Failure("the first must name one text, and the second one thing on a canvas");
    }
    const Ref<RectTransform> frame = other[0]->GetRect();
    const Rect extent = label->Layout().Extent();
    const Vector3 one = frame->ToLocal(label->GetTransform()->ToWorld({extent.Min(), 0}));
    const Vector3 two = frame->ToLocal(label->GetTransform()->ToWorld({extent.Max(), 0}));
    const Rect box = frame->LocalRect();
    const float apartX = std::max(box.x - std::max(one.x, two.x), std::min(one.x, two.x) - box.Max().x);
    const float apartY = std::max(box.y - std::max(one.y, two.y), std::min(one.y, two.y) - box.Max().y);
    if (std::max(apartX, apartY) < line.Number(2)) {
        throw Failure(Format("its lines come within {:.0f} units of it", std::max(apartX, apartY)));
    }
}

const bool added = AddVerb("expect drawn inside TARGET LEFT BOTTOM RIGHT TOP", ExpectDrawnInside) &&
                   AddVerb("expect lines clear TARGET TARGET UNITS", ExpectTextClearOf) &&
                   AddVerb("expect on panel TARGET PANEL SHARE", ExpectOnPanel);

}  // namespace
