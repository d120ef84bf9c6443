/*
 * Turns a script's target text into a screen point, and ranks objects by when they are drawn.
 * Locate takes a literal coordinate first; otherwise it checks the visible objects of that name
 * against the list of what reacts now, which joins the UI's controls to what the registered
 * collectors add. DrawPlaceOf and DrawnAfter stand apart from this and work on keys that compare
 * in drawing order.
 */
#include "targets.h"

#include <sstream>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_dispatcher.h"
#include "script.h"

using namespace engine;

namespace {

// A static inside the function exists by the first call, so other files' static initialisers can
// register in whatever order they run.
std::vector<void (*)(std::vector<Tappable>&)>& Collectors() {
    static std::vector<void (*)(std::vector<Tappable>&)> collectors;
    return collectors;
}

void CollectControls(std::vector<Tappable>& found) {
    for (const Ref<Component>& control : FindAllOfType(TypeOf<PressHandler>())) {
        const Ref<Selectable> selectable = control->Find<Selectable>();
        const std::optional<Vector2> point = ScreenPointOf(*control->Owner());
        // The count keeps an object with several press handlers from being listed twice, which
        // Locate would take for an ambiguity.
        if (!point || !control->IsEnabled() || (selectable && !selectable->IsInteractable()) ||
            std::ranges::count(found, control->Owner(), &Tappable::object) > 0) {
            continue;
        }
        // A control covered at its middle is left out: the hit there must land within its own
        // hierarchy.
        if (const UiHit hit = UiHit::At(*point);
            hit.object && hit.object->GetTransform()->IsUnder(control->GetTransform())) {
            found.push_back({control->DebugPath(), *point, control->Owner()});
        }
    }
}

std::optional<Vector2> ReadPoint(const std::string& target) {
    std::istringstream text(target);
    Vector2 point;
    char comma = 0;
    // Text left after the second number makes this a name, not a point.
    if (!(text >> point.x >> comma >> point.y) || comma != ',' || !text.eof()) {
        return std::nullopt;
    }
    // Scripts count y from the top: on a screen 1080 high, "640,200" becomes (640, 880).
    return Vector2(point.x, static_cast<float>(Screen::Height()) - point.y);
}

}  // namespace

bool AddTappables(void (*collect)(std::vector<Tappable>&)) {
    Collectors().push_back(collect);
    return true;
}

std::vector<Tappable> AllTappables() {
    std::vector<Tappable> found;
    CollectControls(found);
    for (const auto collect : Collectors()) {
        collect(found);
    }
    return found;
}

std::vector<Ref<SceneObject>> VisibleObjects(const std::string& target) {
    std::vector<Ref<SceneObject>> objects = FindObjects(target);
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !IsShown(*object); });
    return objects;
}

std::optional<Vector2> ScreenPointOf(const SceneObject& object) {
    if (const Ref<Canvas> canvas = Canvas::Of(object); canvas && object.GetRect()) {
        return canvas->WorldToScreen(
            object.GetTransform()->ToWorld({object.GetRect()->LocalRect().Center(), 0}));
    }
    if (!Camera::Main()) {
        return std::nullopt;
    }
    const Ref<Renderer> renderer = object.FindInChildren<Renderer>();
    return Camera::Main()->WorldToScreen(renderer ? renderer->WorldBounds().Center()
                                                  : object.GetTransform()->Position());
}

Vector2 Locate(const std::string& target) {
    if (const std::optional<Vector2> point = ReadPoint(target)) {
        return *point;
    }
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    std::vector<Tappable> matches = AllTappables();
    std::erase_if(matches, [&](const Tappable& tappable) {
        // Entries without an object, such as captions, match by their exact name alone.
        return tappable.object ? std::ranges::count(objects, tappable.object) == 0 : tappable.name != target;
    });
    // What does not react just now can be tapped all the same.
    for (const Ref<SceneObject>& object : matches.empty() ? objects : std::vector<Ref<SceneObject>>()) {
        if (const std::optional<Vector2> point = ScreenPointOf(*object)) {
            matches.push_back({object->DebugPath(), *point});
        }
    }
    // With two or more matches, the message names just the first two.
    if (matches.size() != 1) {
        throw Failure(matches.empty() ? Format("'{}' is not on screen", target)
                                      : Format("it could be '{}' or '{}'", matches[0].name, matches[1].name));
    }
    return matches[0].point;
}

namespace {

DrawPlace PlaceOfDrawable(const Drawable& drawable, const Ref<Camera>& view) {
    // Without a camera the first element is 1, which sorts after each camera's 0 whatever its
    // order.
    return {{view ? 0 : 1, view ? view->order : 0, drawable.PlaceIn(view.Get())}, {}};
}

}  // namespace

DrawPlace DrawPlaceOf(const SceneObject& object) {
    if (const Ref<Renderer> renderer = object.Find<Renderer>()) {
        return PlaceOfDrawable(*renderer, Camera::Main());
    }
    Ref<Canvas> canvas = Canvas::Of(object);
    while (canvas && !canvas->SortsItself()) {
        // A nested canvas that does not sort itself is drawn as part of one above it, so the climb
        // goes on.
        canvas = Canvas::Of(*canvas->GetTransform()->Parent());
    }
    if (!canvas) {
        throw Failure(Format("'{}' is on no canvas", object.Name()));
    }
    DrawPlace place = PlaceOfDrawable(*canvas, canvas->ViewCamera());
    for (Ref<Transform> at = object.GetTransform(); at && at != canvas->GetTransform(); at = at->Parent()) {
        // Inserting at the front makes the path read downwards from the canvas: the third child of
        // its second child gets {1, 2}.
        place.path.insert(place.path.begin(), at->SiblingIndex());
    }
    return place;
}

bool DrawnAfter(const DrawPlace& over, const DrawPlace& under) {
    // A prefix compares as less, so parent {1} comes before child {1, 2}, and both before {2}.
    // Equal places give false either way round.
    return over.drawable != under.drawable ? over.drawable > under.drawable
                                           : std::ranges::lexicographical_compare(under.path, over.path);
}
