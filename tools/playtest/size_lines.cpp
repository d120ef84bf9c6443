// How the sizes of texts on one screen compare.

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

const bool added = AddVerb("expect size near TARGET TARGET SHARE", ExpectSizeNear);

}  // namespace
