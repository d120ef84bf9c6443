/*
 * Fits canvases to the screen or a camera, draws what is below them, and answers whether an
 * element is shown and where a screen point falls on it. Before input and again at layout, FitAll
 * visits the canvases registered by OnCreate, and Fit sizes the roots that are not in the world.
 * Draw walks down the hierarchy with the combined effect of the groups, leaving out subtrees whose
 * canvas is disabled or overrides sorting. Mode, camera and scale are taken from the root.
 */
#include "engine/ui/canvas.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& Created() {
    // Allocated once and not deleted, so the list still exists while other static objects are
    // destroyed at exit.
    static auto* canvases = new std::vector<Ref<Canvas>>;
    return *canvases;
}

bool HasDisabledCanvas(const Ref<Transform>& transform) {
    if (!transform) {
        return false;
    }
    const Ref<Canvas> canvas = transform->Find<Canvas>();
    return (canvas && !canvas->IsEnabled()) || HasDisabledCanvas(transform->Parent());
}

void DrawObject(Painter& painter, const Transform& transform, CanvasGroup::Effect effect) {
    const UiParts parts(*transform.Owner());
    // The group on the object itself counts before its graphic is drawn, and the result is handed
    // to the children, so nested alphas of 0.5 and 0.5 draw at 0.25.
    effect = effect.Through(parts.group);
    if (parts.graphic && effect.alpha > 0 && (!parts.mask || parts.mask->showGraphic)) {
        parts.graphic->Draw(painter, parts.graphic->DrawnColor() * Color::White().WithAlpha(effect.alpha));
    }
    // The mask's shape is recorded even when showGraphic is off or the alpha is 0, since the
    // children are clipped by it either way. It comes after the object's own graphic, which is
    // therefore not clipped by its own mask.
    if (parts.mask) {
        painter.BeginMask();
        parts.mask->DrawShape(painter, parts.graphic);
        painter.EndMask();
    }
    for (const Ref<Transform>& child : transform.Children()) {
        if (UiParts::BelongsToParent(*child->Owner())) {
            DrawObject(painter, *child, effect);
        }
    }
    // Must match the BeginMask above, or siblings drawn later would still be confined to this
    // object's shape.
    if (parts.mask) {
        painter.PopMask();
    }
}

void CheckHasRect(Object& object) {
    const auto* component = dynamic_cast<Component*>(&object);
    if (component && (component->GetType().IsA<Canvas>() || component->GetType().IsA<Graphic>()) &&
        !component->GetRect()) {
        ContentCheck::Report(object, "its object needs a \"rect\"");
    }
}

// Before the pointer is read against them, and again after everything has moved.
const bool added = Frame::AddSystem(Phase::Input, 5, Canvas::FitAll) &&
                   Frame::AddSystem(Phase::Layout, -10, Canvas::FitAll) &&
                   ContentCheck::AddForEach(CheckHasRect);

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode);
    type.Field("camera", &Canvas::camera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("overrideSorting", &Canvas::overrideSorting);
}
REGISTER_TYPE(Canvas);
REGISTER_ENUM(Canvas::Mode, Overlay, Camera, World);
REGISTER_TYPE(HitTester);

Ref<Canvas> Canvas::Of(const SceneElement& element) {
    return element.FindInParents<Canvas>();
}

Ref<Canvas> Canvas::Root() const {
    // The search starts at the parent because Of looks at the element itself first and would find
    // this canvas again.
    const Ref<Transform>& parent = GetTransform()->Parent();
    const Ref<Canvas> above = parent ? Of(*parent) : nullptr;
    return above ? above->Root() : Ref(this);
}

Ref<Camera> Canvas::ViewCamera() const {
    const Ref<Canvas> root = Root();
    return root->mode == Mode::Overlay ? nullptr : root->camera ? root->camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Root()->Find<CanvasScaler>();
    const Ref<Camera> view = ViewCamera();
    return scaler && scaler->IsEnabled()
               ? scaler->ScaleFor(view ? view->PixelRect().Size() : Vector2(Screen::Size()))
               : 1;
}

void Canvas::FitAll() {
    // Goes by index and reads the list anew each time, so a canvas added during a fit does not
    // invalidate the loop.
    for (size_t i = 0; i < Created().size(); ++i) {
        if (Created()[i]->Owner()->IsActive()) {
            Created()[i]->Fit();
        }
    }
}

void Canvas::Fit() {
    const Ref<RectTransform> rect = GetRect();
    // A nested canvas keeps the rectangle its own layout gives it, and one in the world keeps the
    // place it was given.
    if (mode == Mode::World || !rect || Root() != this) {
        return;
    }
    const Ref<Camera> view = ViewCamera();
    // At least one pixel each way, so a minimised window causes no division by zero below.
    const Vector2 pixels = glm::max(view ? view->PixelRect().Size() : Vector2(Screen::Size()), 1.f);
    // World units covered by one pixel at the plane's distance. If half the view's height there is
    // 5 units and the view is 1000 pixels high, a pixel is 0.01 units.
    const float pixelSize = view ? 2 * view->HalfHeightAt(planeDistance) / pixels.y : 1;
    const Vector3 inherited = rect->Parent() ? rect->Parent()->WorldScale() : Vector3(1);
    const float scale = ScaleFactor();
    rect->SetPivot(Vector2(0.5f));
    // Dividing by the parent's world scale cancels it, so the canvas fills the view whatever it
    // hangs under. The lower bound keeps a parent scaled to zero from dividing by zero.
    rect->SetLocalScale(scale * pixelSize / glm::max(glm::abs(inherited), 1e-6f));
    rect->SetRotation(view ? view->GetTransform()->Rotation() : Quaternion());
    rect->SetPosition(view ? view->ViewportToWorld({0.5f, 0.5f, planeDistance}) : Vector3(pixels / 2.f, 0));
    // Scale and size balance out: at a scale factor of 2, a screen of 1920 by 1080 gives a canvas
    // of 960 by 540 units, each two pixels wide.
    rect->SetSize(pixels / scale);
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    const Ref<Camera> view = ViewCamera();
    return view ? view->WorldToScreen(point) : point;
}

bool Canvas::IsDrawnBy(const Camera* passCamera) const {
    if (!SortsItself() || HasDisabledCanvas(GetTransform())) {
        return false;
    }
    // An overlay has no view camera, so it answers the pass whose camera is null. A canvas in the
    // world leaves the choice to the rule for ordinary drawables.
    return Root()->mode == Mode::World ? Drawable::IsDrawnBy(passCamera) : ViewCamera().Get() == passCamera;
}

void Canvas::Draw(Painter& painter) {
    // Starts from the parent's effect because DrawObject adds this object's own group; starting
    // here would apply that group twice.
    DrawObject(painter, *GetTransform(), CanvasGroup::EffectOn(GetTransform()->Parent()));
}

void Canvas::OnCreate() {
    Created().push_back(this);
    Fit();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Fit();
}

void Canvas::OnDestroy() {
    std::erase(Created(), this);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("mode", &CanvasScaler::mode);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("matching", &CanvasScaler::matching);
    type.Field("match", &CanvasScaler::match);
}
REGISTER_TYPE(CanvasScaler);
REGISTER_ENUM(CanvasScaler::Mode, ConstantPixelSize, ScaleWithScreenSize);
REGISTER_ENUM(CanvasScaler::Matching, WidthOrHeight, Expand, Shrink);

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = glm::max(screenSize, 1.f) / glm::max(referenceResolution, 1.f);
    if (mode == Mode::ConstantPixelSize) {
        return 1;
    }
    if (matching == Matching::WidthOrHeight) {
        // Blending logarithms treats doubling and halving as equal steps. With ratios of 2 across
        // and 0.5 down, a match of 0.5 gives 1, where a plain average would give 1.25.
        return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), match));
    }
    // For ratios of 2 and 1, Expand takes 1, so the canvas is twice the reference width; Shrink
    // takes 2, so it is half the reference height.
    return matching == Matching::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("catchesPointer", &CanvasGroup::catchesPointer);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
REGISTER_TYPE(CanvasGroup);

CanvasGroup::Effect CanvasGroup::Effect::Through(const CanvasGroup* group) const {
    if (!group || !group->IsEnabled()) {
        return *this;
    }
    // A group that ignores its parents starts again from full alpha with both switches on, then
    // applies its own values. A disabled group has already returned above and so cannot cut off
    // its parents.
    const Effect above = group->ignoreParentGroups ? Effect() : *this;
    return {above.alpha * Clamp01(group->alpha), above.interactable && group->interactable,
            above.catchesPointer && group->catchesPointer};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Ref<Transform>& transform) {
    // Recurses to the top first and applies groups on the way back down, the order that
    // ignoreParentGroups depends on.
    return transform ? EffectOn(transform->Parent()).Through(transform->Find<CanvasGroup>().Get()) : Effect();
}

bool IsShown(const SceneElement& element) {
    return element.Owner()->IsActive() && !HasDisabledCanvas(element.GetTransform()) &&
           CanvasGroup::EffectOn(element.GetTransform()).alpha > 0;
}

std::optional<Vector3> ScreenToPlane(const Transform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray{{screenPoint, 0}};
    const Matrix4& world = rect.WorldMatrix();
    // The first two columns are the rectangle's x and y axes in world space. The normal's length
    // does not matter, as it cancels in the division at the end.
    const Vector3 normal = Cross(Vector3(world[0]), Vector3(world[1]));
    const float approach = Dot(ray.direction, normal);
    // Rejects a ray parallel to the plane, and a rectangle scaled to zero along x or y, whose
    // normal vanishes; a NaN or infinite value ends here too.
    if (!std::isnormal(approach)) {
        return std::nullopt;
    }
    return ray.origin + ray.direction * (Dot(rect.Position() - ray.origin, normal) / approach);
}

std::optional<Vector2> ScreenToLocal(const Transform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
    const std::optional<Vector3> point = ScreenToPlane(rect, screenPoint, camera);
    if (!point) {
        return std::nullopt;
    }
    // A rectangle may have no depth at all, and then its own matrix has no inverse.
    Matrix4 world = rect.WorldMatrix();
    // A unit normal replaces the z axis. The point lies in the plane, so its local x and y do not
    // change. The normalisation has a length to work with because ScreenToPlane has already
    // refused a zero normal.
    world[2] = Vector4(glm::normalize(Cross(Vector3(world[0]), Vector3(world[1]))), 0);
    return Vector2(MultiplyPoint(InverseAffine(world), *point));
}

}  // namespace engine
