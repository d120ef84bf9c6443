#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_dispatcher.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "script.h"
#include "session.h"

using namespace engine;

namespace {

/// The level button that a tap at `point` reaches; none when it reaches no button.
Ref<WorldMapDayButton_UI> ButtonAt(Vector2 point) {
    for (Ref<SceneObject> object = UiHit::At(point).object; object;) {
        if (const Ref<WorldMapDayButton_UI> button = object->Find<WorldMapDayButton_UI>()) {
            return button;
        }
        const Ref<Transform> parent = object->GetTransform()->Parent();
        object = parent ? parent->Owner() : nullptr;
    }
    return {};
}

/// The button's picture on screen that is opaque at the point, if any. The light around a
/// node lets taps through, and is no picture of it.
Ref<Image> PictureAt(const WorldMapDayButton_UI& button, Vector2 point) {
    const Ref<Canvas> canvas = Canvas::Of(*button.Owner());
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    for (const Ref<Image>& image : button.Owner()->FindAllInChildren<Image>()) {
        const Ref<Sprite>& sprite = image->OverrideSprite();
        const Ref<RectTransform> rect = image->GetTransform()->GetRect();
        if (!sprite || !rect || !image->IsEnabled() || !image->CatchesPointer() || !IsShown(*image) ||
            image->GetColor().a <= 0) {
            continue;
        }
        const std::optional<Vector2> local = ScreenToLocal(*image->GetTransform(), point, camera);
        const Rect area = rect->LocalRect();
        if (local && area.Contains(*local) && sprite->AlphaAt((*local - area.Min()) / area.Size()) >= 0.5F) {
            return image;
        }
    }
    return {};
}

/// Over the buttons on screen, every few pixels: a tap on a button's picture opens that button, and a tap
/// beside the pictures opens none, or the one whose picture is the nearest.
void ExpectTapsOpenTheirNodes(Session&, const Line& line) {
    const float step = line.Number(0, 3);
    std::vector<Ref<WorldMapDayButton_UI>> buttons = FindAllOfType<WorldMapDayButton_UI>();
    std::erase_if(buttons, [](const Ref<WorldMapDayButton_UI>& button) { return !IsShown(*button); });
    if (buttons.empty()) {
        throw Failure("no level button is on screen");
    }
    struct Probe {
        Vector2 point;
        Ref<WorldMapDayButton_UI> opened;
        Ref<WorldMapDayButton_UI> painter;  ///< The topmost button that paints it, if any.
        Ref<Image> picture;                 ///< What of it is painted there.
    };
    std::vector<Probe> probes;
    const auto height = static_cast<float>(Screen::Height());
    for (float y = 0; y < height; y += step) {
        for (float x = 0; x < static_cast<float>(Screen::Width()); x += step) {
            const Vector2 point(x, y);
            Probe probe{point, ButtonAt(point), {}};
            for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
                if (const Ref<Image> picture = PictureAt(**button, point)) {
                    probe.painter = *button;
                    probe.picture = picture;
                    break;
                }
            }
            if (probe.opened || probe.painter) {
                probes.push_back(probe);
            }
        }
    }
    auto nearest = [&](const Probe& probe, const Ref<WorldMapDayButton_UI>& button) {
        float best = std::numeric_limits<float>::infinity();
        for (const Probe& other : probes) {
            if (other.painter == button) {
                best = std::min(best, Distance(other.point, probe.point));
            }
        }
        return best;
    };
    for (const Probe& probe : probes) {
        const Ref<WorldMapDayButton_UI>& wanted = probe.painter;
        bool wrong = wanted ? probe.opened != wanted : false;
        if (!wanted && probe.opened) {
            const float mine = nearest(probe, probe.opened);
            for (const Ref<WorldMapDayButton_UI>& other : buttons) {
                wrong = wrong || (other != probe.opened && nearest(probe, other) + step < mine);
            }
        }
        if (wrong) {
            throw Failure(
                Format("a tap at {:.0f},{:.0f} {} opens {}", probe.point.x, height - probe.point.y,
                       wanted ? "on '" + probe.picture->Owner()->DebugPath() + "'" : "beside the pictures",
                       probe.opened ? "'" + probe.opened->Owner()->Name() + "'" : "nothing"));
        }
    }
}

const bool added = AddVerb("expect taps open their nodes [STEP]", ExpectTapsOpenTheirNodes);

}  // namespace
