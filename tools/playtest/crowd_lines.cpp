// The crowd on the floor, watched in every frame: what shows over one guest, their hearts and balloon, stands
// apart from what shows over another, rows of hearts side by side far enough apart to read as two; no message
// of the floor lies over a guest's hearts, balloon or head, or over Kessa; and nothing over a guest is drawn
// over Kessa.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

/// The least gap between two rows of hearts side by side, as a share of the screen's height: about half a
/// heart.
constexpr float kRowsApart = 0.02f;

struct Watch {
    bool on = false;
    int frames = 0;   ///< Watched with at least two guests' hearts or balloons showing.
    int crowded = 0;  ///< Of which the frames with a fault.
    std::string first;
    std::map<std::string, int> seen;  ///< Each fault, and in how many frames.
};

Watch& Watched() {
    static auto* watch = new Watch;
    return *watch;
}

/// What shows over a guest, in pixels.
struct Over {
    std::string guest;
    std::vector<Bounds> canvases;
    std::vector<Ref<Canvas>> drawn;
    Bounds all;
};

bool Meets(const Bounds& one, const Bounds& other, Vector2 apart = {}) {
    return one.min.x < other.max.x + apart.x && other.min.x < one.max.x + apart.x &&
           one.min.y < other.max.y + apart.y && other.min.y < one.max.y + apart.y;
}

std::optional<Bounds> OnScreen(const Bounds& world, const Camera& camera) {
    std::optional<Bounds> seen;
    for (const Vector3& corner : {world.min, world.max, Vector3(world.min.x, world.max.y, world.min.z),
                                  Vector3(world.max.x, world.min.y, world.max.z)}) {
        const Vector3 at(Vector2(camera.WorldToScreen(corner)), 0);
        if (!seen) {
            seen = Bounds{at, at};
        }
        seen->Encapsulate(at);
    }
    return seen;
}

std::optional<Bounds> FigureOnScreen(const SceneObject& figure, const Camera& camera) {
    std::optional<Bounds> drawn;
    for (const Ref<MeshRenderer>& renderer : figure.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled()) {
            if (const std::optional<Bounds> part = OnScreen(renderer->WorldBounds(), camera)) {
                if (!drawn) {
                    drawn = part;
                }
                drawn->Encapsulate(*part);
            }
        }
    }
    return drawn;
}

/// Each part that the figure draws, in pixels.
std::vector<Bounds> PartsOnScreen(const SceneObject& figure, const Camera& camera) {
    std::vector<Bounds> parts;
    for (const Ref<MeshRenderer>& renderer : figure.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled()) {
            parts.push_back(*OnScreen(renderer->WorldBounds(), camera));
        }
    }
    return parts;
}

std::string Named(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " and ") + name;
    }
    return text;
}

std::string CrowdFault(const Camera& camera, int& showing) {
    std::vector<Over> overs;
    std::vector<std::pair<std::string, Bounds>> heads;
    for (const Ref<Customer>& guest : Customer::customers) {
        if (!guest || !guest->IsActiveAndEnabled()) {
            continue;
        }
        Over over{guest->Owner()->Name(), {}, {}, {}};
        const Ref<Character> figure = guest->GetCharacter();
        for (const Ref<Canvas>& canvas :
             {guest->moodUI ? guest->moodUI->parentCanvas : nullptr,
              figure && figure->GetBalloon() ? figure->GetBalloon()->parentCanvas : nullptr}) {
            if (const std::optional<Bounds> seen = canvas ? ScreenBoundsOf(*canvas->Owner()) : std::nullopt) {
                over.all = over.canvases.empty() ? *seen : over.all;
                over.all.Encapsulate(*seen);
                over.canvases.push_back(*seen);
                over.drawn.push_back(canvas);
            }
        }
        if (!over.canvases.empty()) {
            overs.push_back(over);
        }
        const Ref<Transform> head =
            figure ? TransformExtensions::FindRecursive(figure->GetTransform(), "Head") : nullptr;
        if (const std::optional<Bounds> seen = head ? FigureOnScreen(*head->Owner(), camera) : std::nullopt) {
            heads.emplace_back(over.guest, *seen);
        }
    }
    showing = static_cast<int>(overs.size());
    const float apart = kRowsApart * static_cast<float>(Screen::Height());
    for (size_t i = 0; i < overs.size(); ++i) {
        for (size_t j = i + 1; j < overs.size(); ++j) {
            for (const Bounds& one : overs[i].canvases) {
                for (const Bounds& other : overs[j].canvases) {
                    if (Meets(one, other, {apart, 0})) {
                        return Format("what shows over {} meets what shows over {}", overs[i].guest,
                                      overs[j].guest);
                    }
                }
            }
        }
    }
    const Ref<Hero> hero = Hero::Instance();
    const std::optional<Bounds> kessa =
        hero && hero->GetCharacter() ? FigureOnScreen(*hero->GetCharacter()->Owner(), camera) : std::nullopt;
    if (kessa) {
        const std::vector<Bounds> parts = PartsOnScreen(*hero->GetCharacter()->Owner(), camera);
        for (const Over& over : overs) {
            for (size_t k = 0; k < over.canvases.size(); ++k) {
                const bool onKessa = std::ranges::any_of(
                    parts, [&](const Bounds& part) { return Meets(over.canvases[k], part); });
                if (onKessa && over.drawn[k]->SortingOrder() >= hero->DrawnOrder()) {
                    return Format("what shows over {} is drawn over Kessa", over.guest);
                }
            }
        }
    }
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        const std::optional<Bounds> message = ScreenBoundsOf(*canvas);
        if (!message) {
            continue;
        }
        const Ref<Label> text = canvas->FindInChildren<Label>();
        const std::string said = text ? "'" + text->Text() + "'" : canvas->DebugPath();
        std::vector<std::string> under;
        for (const Over& over : overs) {
            if (Meets(*message, over.all)) {
                under.push_back("what shows over " + over.guest);
            }
        }
        for (const auto& [guest, head] : heads) {
            if (Meets(*message, head)) {
                under.push_back("the head of " + guest);
            }
        }
        if (kessa && Meets(*message, *kessa)) {
            under.emplace_back("Kessa");
        }
        if (!under.empty()) {
            return Format("{} lies over {}", said, Named(under));
        }
    }
    return "";
}

void LookAtTheCrowd() {
    Watch& watch = Watched();
    const Ref<Camera> camera = watch.on && PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    int showing = 0;
    const std::string fault = CrowdFault(*camera, showing);
    if (showing < 2) {
        return;
    }
    ++watch.frames;
    if (!fault.empty()) {
        if (watch.crowded++ == 0) {
            watch.first = fault;
        }
        ++watch.seen[fault];
    }
}

/// Watches the crowd in every frame from here on.
void WatchCrowd(Session&, const Line&) {
    Watched() = {true, 0, 0, "", {}};
}

/// In every frame watched, with at least two guests' hearts or balloons showing, the crowd read clearly.
void ExpectCrowdReadable(Session&, const Line&) {
    const Watch& watch = Watched();
    if (watch.frames == 0) {
        throw Failure("no frame was watched with two guests' hearts or balloons showing");
    }
    if (watch.crowded > 0) {
        std::string all;
        for (const auto& [fault, frames] : watch.seen) {
            all += Format("\n  {} frames: {}", frames, fault);
        }
        throw Failure(Format("{} of the {} frames watched were crowded; first, {}; all:{}", watch.crowded,
                             watch.frames, watch.first, all));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1001, LookAtTheCrowd) &&
                   AddVerb("watch crowd", WatchCrowd) &&
                   AddVerb("expect crowd readable", ExpectCrowdReadable);

}  // namespace
