// The shift's own pieces at the screen's edges: the score bar at the top, with its stars' scores, and the day
// tab at the bottom, with its calendar and the tray's plates.
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/floor/tray/tray_ui.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

constexpr float kUpright = 0.99f;  ///< The least cosine between a product's up and the screen's.
constexpr float kClearOfEdge = 4;  ///< Pixels between the tab's calendar and plates and the screen's bottom.

/// How far above the screen's bottom the lowest corner of the rectangle is seen, in pixels.
float AboveBottom(const Canvas& canvas, const RectTransform& rect) {
    float lowest = INFINITY;
    for (const Vector3& corner : rect.WorldCorners()) {
        lowest = std::min(lowest, canvas.WorldToScreen(corner).y);
    }
    return lowest;
}

Ref<SceneObject> TheOneVisible(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects called {} are on screen", objects.size(), target));
    }
    return objects[0];
}

/// The scores under the bar's stars stand on the panel's face, above the lowest SHARE of its height that its
/// ledge takes, and their font is at least PIXELS high on screen.
void ExpectStarScoresOn(Session&, const Line& line) {
    const Ref<SceneObject> bar = TheOneVisible(line.arguments[0]);
    const Ref<RectTransform> panel = TheOneVisible(line.arguments[1])->GetRect();
    const Ref<Canvas> canvas = Canvas::Of(*bar);
    if (!panel || !canvas) {
        throw Failure("the panel is no rectangle on a canvas");
    }
    const std::array<Vector3, 4> corners = panel->WorldCorners();
    const float bottom = canvas->WorldToScreen(corners[0]).y;
    const float top = canvas->WorldToScreen(corners[1]).y;
    const float face = bottom + (top - bottom) * line.Number(2);
    int seen = 0;
    for (const Ref<Label>& label : bar->FindAllInChildren<Label>()) {
        if (label->Name() != "Threshold" || label->Text().empty()) {
            continue;
        }
        ++seen;
        const TextLayout& layout = label->Layout();
        const Ref<Transform> place = label->GetTransform();
        const float baseline =
            layout.Characters().empty() ? layout.Extent().y : layout.Characters()[0].baseline;
        const float foot = canvas->WorldToScreen(place->ToWorld({0, baseline, 0})).y;
        const float head = canvas->WorldToScreen(place->ToWorld({0, baseline + layout.FontSize(), 0})).y;
        if (foot < face || head > top) {
            throw Failure(
                Format("'{}' stands from {:.1f} to {:.1f} pixels up, and the panel's face from {:.1f} to "
                       "{:.1f}",
                       label->Text(), foot, head, face, top));
        }
        if (head - foot < line.Number(3)) {
            throw Failure(Format("'{}' is set {:.1f} pixels high", label->Text(), head - foot));
        }
    }
    if (seen == 0) {
        throw Failure("no star shows its score");
    }
}

/// The calendar leads the day tab in the language's reading order, and the products follow it in the order
/// they were picked up, each the right way up. The calendar and the plates stand clear of the screen's edge.
void ExpectTrayFromCalendar(Session&, const Line&) {
    const Ref<TrayUI> tray = TrayUI::Instance();
    const Ref<Transform> calendar = tray ? tray->GetTransform()->FindChild("Calendar") : nullptr;
    const Ref<Canvas> canvas = tray ? Canvas::Of(*tray) : nullptr;
    if (!calendar || !canvas) {
        throw Failure("no day tab shows");
    }
    for (const Ref<RectTransform>& part : {calendar.As<RectTransform>(), tray->SlotsBackground()}) {
        if (const float above = AboveBottom(*canvas, *part); above < kClearOfEdge) {
            throw Failure(Format("its {} stands {:.1f} pixels above the screen's bottom",
                                 part->Owner()->Name(), above));
        }
    }
    const float reading = RectTransform::RightToLeft() ? -1.f : 1.f;
    const Vector3 screenUp = tray->GetTransform()->Up();
    float behind = canvas->WorldToScreen(calendar->Position()).x * reading;
    int place = 0;
    for (const Ref<TrayItemUI>& item : tray->Items()) {
        if (!item->isInVisibleTray) {
            continue;
        }
        const float along = canvas->WorldToScreen(item->GetTransform()->Position()).x * reading;
        if (along <= behind) {
            throw Failure(
                Format("product {} stands {:.0f} pixels before what leads it", place, behind - along));
        }
        if (Dot(item->GetTransform()->Up(), screenUp) < kUpright) {
            throw Failure(Format("product {} is turned on its side", place));
        }
        behind = along;
        ++place;
    }
    if (place == 0) {
        throw Failure("the tray holds no product");
    }
}

}  // namespace

const bool added = AddVerb("expect star scores on TARGET TARGET SHARE PIXELS", ExpectStarScoresOn) &&
                   AddVerb("expect tray from calendar", ExpectTrayFromCalendar);
