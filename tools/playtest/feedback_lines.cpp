// Where the floor's small signs stand against what they speak of: count badges, hearts and messages.
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

/// A renderer's box as the room's camera shows it, in screen pixels.
Bounds SeenBy(const Camera& camera, const Renderer& renderer) {
    const Bounds world = renderer.WorldBounds();
    Bounds seen{camera.WorldToScreen(world.min), camera.WorldToScreen(world.min)};
    seen.Encapsulate(camera.WorldToScreen(world.max));
    return seen;
}

bool Inside(Vector2 point, const Bounds& box) {
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

/// The target, an item button's count badge, has its middle on its own button's picture, not below it on
/// the counter or the floor the button stands on.
void ExpectBadgeOnItsButton(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> badges = VisibleObjects(line.arguments[0]);
    const Ref<Camera> camera = Camera::Main();
    if (badges.size() != 1 || !camera) {
        throw Failure(Format("{} badges of that name are on screen", badges.size()));
    }
    const Ref<SpriteRenderer> badge = badges[0]->Find<SpriteRenderer>();
    const Ref<Transform> button = badges[0]->GetTransform()->Parent();
    const Ref<SpriteRenderer> picture = button ? button->Find<SpriteRenderer>() : nullptr;
    if (!badge || !picture) {
        throw Failure("the badge or its button shows no picture");
    }
    const Bounds seen = SeenBy(*camera, *badge);
    const Bounds thing = SeenBy(*camera, *picture);
    const Vector2 middle((seen.min.x + seen.max.x) / 2, (seen.min.y + seen.max.y) / 2);
    if (!Inside(middle, thing)) {
        throw Failure(
            Format("its middle, {:.0f}, {:.0f}, is off its button's picture, {:.0f}-{:.0f} by "
                   "{:.0f}-{:.0f}",
                   middle.x, middle.y, thing.min.x, thing.max.x, thing.min.y, thing.max.y));
    }
}

const bool verbs = AddVerb("expect badge on its button TARGET", ExpectBadgeOnItsButton);

}  // namespace
