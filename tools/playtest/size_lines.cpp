// How the sizes of texts on one screen compare, and how much of a backdrop a screen shows.

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

float FontSizeOf(const std::string& target) {
    const std::vector<Ref<SceneObject>> found = VisibleObjects(target);
    const Ref<Label> label = found.size() == 1 ? found[0]->FindInChildren<Label>() : nullptr;
    if (!label) {
        throw Failure(Format("'{}' must name one text on screen", target));
    }
    return label->Layout().FontSize();
}

/// The first target's text is drawn at SHARE of the second's size at least, as a button's name beside its
/// caption is, rather than shrunk far below it.
void ExpectSizeNear(Session&, const Line& line) {
    const float one = FontSizeOf(line.arguments[0]);
    const float other = FontSizeOf(line.arguments[1]);
    if (one < line.Number(2) * other) {
        throw Failure(Format("it is drawn at {:.1f}, beside {:.1f}", one, other));
    }
}

/// The main camera sees at least SHARE of the width of the target's picture, as a screen narrower than the
/// picture sees most of a bay rather than its middle alone.
void ExpectWidthSeen(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> found = VisibleObjects(line.arguments[0]);
    const Ref<Renderer> renderer = found.size() == 1 ? found[0]->FindInChildren<Renderer>() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!renderer || !camera) {
        throw Failure("it must name one picture that the main camera could see");
    }
    const Bounds bounds = renderer->WorldBounds();
    const float seen = 2 * camera->orthographicSize * camera->Aspect();
    const float share = std::min(seen, bounds.max.x - bounds.min.x) / (bounds.max.x - bounds.min.x);
    if (share < line.Number(1)) {
        throw Failure(Format("the screen sees {:.0f} % of its width", share * 100));
    }
}

const bool added = AddVerb("expect size near TARGET TARGET SHARE", ExpectSizeNear) &&
                   AddVerb("expect width seen TARGET SHARE", ExpectWidthSeen);

}  // namespace
