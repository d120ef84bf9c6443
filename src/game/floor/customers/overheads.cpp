#include "game/floor/customers/overheads.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood_ui.h"

namespace {

/// How far inside the screen's edges a guest's hearts and balloon may be moved.
constexpr float kScreenMargin = 0.1f;

/// What shows over one guest.
struct Stack {
    std::vector<Ref<Canvas>> canvases;
    Bounds seen;
    bool walking = false;
    Vector3 place;
};

std::optional<Stack> StackOver(Customer& guest, const Camera& camera) {
    Stack stack;
    std::optional<Bounds> seen;
    auto add = [&](const Ref<Canvas>& canvas) {
        const std::optional<Bounds> drawn = canvas ? RoomBoundsOf(*canvas->Owner(), camera) : std::nullopt;
        if (!drawn) {
            return;
        }
        stack.canvases.push_back(canvas);
        if (!seen) {
            seen = drawn;
        }
        seen->Encapsulate(*drawn);
    };
    if (guest.moodUI) {
        add(guest.moodUI->parentCanvas);
    }
    const Ref<Character> figure = guest.GetCharacter();
    if (figure && figure->GetBalloon()) {
        add(figure->GetBalloon()->parentCanvas);
    }
    if (!seen) {
        return std::nullopt;
    }
    stack.seen = *seen;
    stack.walking = figure && figure->run;
    stack.place = guest.GetTransform()->Position();
    return stack;
}

/// Round all that the figure draws, in the world.
std::optional<Bounds> FigureBounds(const SceneObject& figure) {
    std::optional<Bounds> drawn;
    for (const Ref<MeshRenderer>& renderer : figure.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled()) {
            const Bounds part = renderer->WorldBounds();
            if (!drawn) {
                drawn = part;
            }
            drawn->Encapsulate(part);
        }
    }
    return drawn;
}

std::optional<Bounds> HeadBounds(const SceneObject& figure) {
    const Ref<Transform> head = TransformExtensions::FindRecursive(figure.GetTransform(), "Head");
    return head ? FigureBounds(*head->Owner()) : std::nullopt;
}

Rect OnPlane(const Bounds& bounds) {
    return Rect::FromCorners(Vector2(bounds.min), Vector2(bounds.max));
}

}  // namespace

void Overheads::LayOut() {
    const Ref<Camera> camera = PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera || Customer::customers.empty()) {
        return;
    }
    std::vector<Stack> stacks;
    std::vector<Bounds>& inTheWay = KeptOnScreen::FiguresInTheWay();
    for (const Ref<Customer>& guest : Customer::customers) {
        if (!guest || !guest->IsActiveAndEnabled()) {
            continue;
        }
        if (std::optional<Stack> stack = StackOver(*guest, *camera)) {
            stacks.push_back(std::move(*stack));
        }
        if (const Ref<Character> figure = guest->GetCharacter()) {
            if (const std::optional<Bounds> head = HeadBounds(*figure->Owner())) {
                inTheWay.push_back(*head);
            }
        }
    }
    std::ranges::stable_sort(stacks, [](const Stack& one, const Stack& other) {
        if (one.walking != other.walking) {
            return !one.walking;
        }
        if (one.place.z != other.place.z) {
            return one.place.z < other.place.z;
        }
        return one.place.x < other.place.x;
    });
    const Vector3 margin(kScreenMargin, kScreenMargin, 0);
    const Bounds screen{camera->ViewportToWorld({0, 0, 0}) + margin,
                        camera->ViewportToWorld({1, 1, 0}) - margin};
    const Ref<Hero> hero = Hero::Instance();
    std::vector<Bounds> placed;
    for (Stack& stack : stacks) {
        // Up, as far as the screen lets it be read; else aside; else where it is.
        const Vector2 gap(kGapAside, kGap);
        Vector3 shift{};
        if (const std::optional<Vector3> up = ClearGoing(Aside::Up, stack.seen, {}, placed, gap, screen)) {
            shift = *up;
        } else if (const std::optional<Vector3> aside = ClearBeside(stack.seen, {}, placed, gap, screen)) {
            shift = *aside;
        }
        for (const Ref<Canvas>& canvas : stack.canvases) {
            if (shift != Vector3()) {
                Transform& at = *canvas->GetTransform();
                at.SetPosition(at.Position() + shift);
            }
            if (hero) {
                if (const std::optional<Bounds> drawn = RoomBoundsOf(*canvas->Owner(), *camera);
                    drawn && hero->FigureMeets(OnPlane(*drawn))) {
                    canvas->SetSortingOrder(std::min(canvas->SortingOrder(), hero->DrawnOrder() - 1));
                }
            }
        }
        placed.push_back({stack.seen.min + shift, stack.seen.max + shift});
    }
    inTheWay.insert(inTheWay.end(), placed.begin(), placed.end());
    if (hero && hero->GetCharacter()) {
        if (const std::optional<Bounds> figure = FigureBounds(*hero->GetCharacter()->Owner())) {
            inTheWay.push_back(*figure);
        }
    }
}

namespace {

// After every figure and what shows over it has followed its place, and before the messages stand clear of
// them.
const bool kLaidOut = Frame::AddSystem(Phase::Layout, 10, &Overheads::LayOut);

}  // namespace
