#include "game/floor/customers/overheads.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "game/guidance/feedback/work_clock_ui.h"

namespace {

/// How far inside the screen's edges a guest's hearts and balloon may be moved.
constexpr float kScreenMargin = 0.1f;

/// What shows over one guest.
struct Stack {
    std::vector<Ref<Canvas>> canvases;
    Ref<Canvas> hearts;
    Bounds seen;
    bool walking = false;
    Vector3 place;
};

/// The canvas of the guest's balloon while it asks for something: once closing, it only fades where it
/// stands, and what shows over the guest is their hearts.
Ref<Canvas> OpenBalloonOver(Customer& guest) {
    const Ref<Character> figure = guest.GetCharacter();
    const Ref<Balloon> balloon = figure ? figure->GetBalloon() : nullptr;
    return balloon && !balloon->IsClosing() ? balloon->parentCanvas : nullptr;
}

Ref<Canvas> WorkClockOver(const Customer& guest) {
    for (const Ref<WorkClock_UI>& clock : WorkClock_UI::Shown()) {
        if (clock && clock->customer.Get() == &guest) {
            return Canvas::Of(*clock->Owner());
        }
    }
    return nullptr;
}

/// A guest's work clock stands on their hearts, whatever the anchor it was made at: where it is timed, the
/// clock is read with the guest's own hearts, never apart from them nor under a message over them.
void SetOnTop(Canvas& clock, const Bounds& below, const Camera& camera) {
    const std::optional<Bounds> drawn = RoomBoundsOf(*clock.Owner(), camera);
    if (!drawn) {
        return;
    }
    const Vector3 shift((below.min.x + below.max.x - drawn->min.x - drawn->max.x) / 2,
                        below.max.y + Overheads::kGap - drawn->min.y, 0);
    Transform& at = *clock.GetTransform();
    at.SetPosition(at.Position() + shift);
}

/// Round the hearts themselves, in the room: not the glow that shines behind one for a moment.
std::optional<Bounds> HeartsBounds(const CustomerMoodUI& row, const Camera& camera) {
    const Ref<Canvas> canvas = row.parentCanvas;
    if (!canvas || !row.heartsParent) {
        return std::nullopt;
    }
    std::optional<Bounds> seen;
    for (const Ref<Image>& image : row.heartsParent->Owner()->FindAllInChildren<Image>()) {
        if (image->Owner()->Name() != "Base" || !image->IsEnabled() || !IsShown(*image)) {
            continue;
        }
        for (const Vector3& corner : image->GetRect()->WorldCorners()) {
            const Vector3 at = camera.ScreenToWorld({canvas->WorldToScreen(corner), 0});
            if (!seen) {
                seen = Bounds{at, at};
            }
            seen->Encapsulate(at);
        }
    }
    return seen;
}

/// A guest's balloon stands on their hearts, not over them: the heart that drains, drawn larger than the
/// others, would otherwise reach into the balloon's tail.
void KeepAbove(const Ref<Canvas>& balloon, const CustomerMoodUI& row, const Camera& camera) {
    const std::optional<Bounds> hearts = HeartsBounds(row, camera);
    const std::optional<Bounds> drawn =
        balloon && hearts ? RoomBoundsOf(*balloon->Owner(), camera) : std::nullopt;
    if (drawn && drawn->min.y < hearts->max.y && drawn->max.y > hearts->max.y) {
        Transform& at = *balloon->GetTransform();
        at.SetPosition(at.Position() + Vector3(0, hearts->max.y - drawn->min.y, 0));
    }
}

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
        stack.hearts = guest.moodUI->parentCanvas;
    }
    const Ref<Character> figure = guest.GetCharacter();
    const Ref<Balloon> balloon = figure ? figure->GetBalloon() : nullptr;
    if (const Ref<Canvas> canvas = balloon ? balloon->parentCanvas : nullptr) {
        if (guest.moodUI) {
            KeepAbove(canvas, *guest.moodUI, camera);
        }
        // One that closes stays on the hearts it asked over until it has gone, but others may now stand over
        // it.
        if (balloon->IsClosing()) {
            stack.canvases.push_back(canvas);
        } else {
            add(canvas);
        }
    }
    if (const Ref<Canvas> clock = WorkClockOver(guest)) {
        if (seen) {
            SetOnTop(*clock, *seen, camera);
        }
        add(clock);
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
    if (camera && !Customer::customers.empty()) {
        LayOutOverGuests(*camera);
    }
    KeepFlyingHeartsUnderRows();
}

void Overheads::KeepFlyingHeartsUnderRows() {
    for (const Ref<VFXSpinningHeart>& heart : VFXSpinningHeart::Flying()) {
        std::optional<int> under;
        const std::optional<Bounds> flying = heart->ScreenBounds();
        for (const Ref<Customer>& guest : flying ? Customer::customers : std::vector<Ref<Customer>>()) {
            if (!guest) {
                continue;
            }
            const Ref<Character> figure = guest->GetCharacter();
            for (const Ref<Canvas>& over :
                 {guest->moodUI ? guest->moodUI->parentCanvas : nullptr,
                  figure && figure->GetBalloon() ? figure->GetBalloon()->parentCanvas : nullptr,
                  WorkClockOver(*guest)}) {
                if (const std::optional<Bounds> seen = over ? ScreenBoundsOf(*over->Owner()) : std::nullopt;
                    seen && Meet(*seen, *flying)) {
                    under = std::min(under.value_or(over->SortingOrder()), over->SortingOrder());
                }
            }
        }
        heart->DrawUnder(under);
    }
}

void Overheads::LayOutOverGuests(const Camera& camera) {
    std::vector<Stack> stacks;
    std::vector<Bounds>& inTheWay = KeptOnScreen::FiguresInTheWay();
    for (const Ref<Customer>& guest : Customer::customers) {
        if (!guest || !guest->IsActiveAndEnabled()) {
            continue;
        }
        if (std::optional<Stack> stack = StackOver(*guest, camera)) {
            stacks.push_back(std::move(*stack));
        }
        if (const Ref<Character> figure = guest->GetCharacter()) {
            if (const std::optional<Bounds> head = HeadBounds(*figure->Owner())) {
                inTheWay.push_back(*head);
            }
            if (const std::optional<Bounds> body = FigureBounds(*figure->Owner())) {
                KeptOnScreen::BodiesInTheWay().push_back(*body);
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
    const Bounds screen{camera.ViewportToWorld({0, 0, 0}) + margin,
                        camera.ViewportToWorld({1, 1, 0}) - margin};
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
            if (hero && canvas == stack.hearts) {
                if (const std::optional<Bounds> drawn = RoomBoundsOf(*canvas->Owner(), camera);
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

std::optional<Bounds> Overheads::Over(Customer& guest, const Camera& camera) {
    std::optional<Bounds> over;
    for (const Ref<Canvas>& canvas : {guest.moodUI ? guest.moodUI->parentCanvas : nullptr,
                                      OpenBalloonOver(guest), WorkClockOver(guest)}) {
        if (const std::optional<Bounds> drawn =
                canvas ? RoomBoundsOf(*canvas->Owner(), camera) : std::nullopt) {
            if (!over) {
                over = drawn;
            }
            over->Encapsulate(drawn->min);
            over->Encapsulate(drawn->max);
        }
    }
    return over;
}

namespace {

// After every figure and what shows over it has followed its place, and before the messages stand clear of
// them.
const bool kLaidOut = Frame::AddSystem(Phase::Layout, 10, &Overheads::LayOut);

}  // namespace
