/*
 * Small components that switch objects on and off, follow an anchor, turn or outlive a scene load.
 * Each works alone on its own described fields, through the engine's create, update or start
 * hooks.
 */
#include "framework/core/components/small_components.h"

#include "engine/data/describe.h"
#include "engine/scene/scenes.h"

namespace {

// Enables a fallback only while no other component of its type is found. `managed` is left out of
// the count, so it cannot switch itself off.
void EnableIfAlone(const Ref<Component>& managed) {
    const TypeInfo& type = managed->GetType();
    const auto others = std::ranges::count_if(FindAllOfType(type),
                                              [&](const Ref<Component>& found) { return found != managed; });
    // Both branches also test the current state, so the component is switched and a line logged
    // only on a change, though this runs every frame.
    if (others > 0 && managed->IsEnabled()) {
        managed->SetEnabled(false);
        LogInfo(Format("<b>Found {} {}</b>", others, type.Name()));
    } else if (others == 0 && !managed->IsEnabled()) {
        managed->SetEnabled(true);
        LogInfo(Format("<b>No {0} found, activating fallback {1} ({0})</b>", type.Name(), managed->Name()));
    }
}

}  // namespace

REGISTER_TYPE(AutoDeactivation);
REGISTER_TYPE(TestCompression);
REGISTER_TYPE(KeepAcrossSceneLoads);

void FallbackComponent::Describe(Type<FallbackComponent>& type) {
    type.Field("componentsToManage", &FallbackComponent::componentsToManage);
}
REGISTER_TYPE(FallbackComponent);

void FallbackComponent::OnUpdate() {
    for (const Ref<Component>& managed : componentsToManage) {
        // Entries may be empty, or become so when a managed component is destroyed.
        if (managed) {
            EnableIfAlone(managed);
        }
    }
}

void PlatformActivation::Describe(Type<PlatformActivation>& type) {
    type.Field("platforms", &PlatformActivation::platforms);
    type.Field("activate", &PlatformActivation::activate);
}
REGISTER_TYPE(PlatformActivation);

void PlatformActivation::OnCreate() {
    const bool listed = std::ranges::count(platforms, Device::RunningPlatform()) > 0;
    // With `activate` true the object is active only on the listed platforms; with it false, only
    // on the others.
    Owner()->SetActive(listed == activate);
}

void ChildrenActivation::Describe(Type<ChildrenActivation>& type) {
    type.Field("objectsToActivate", &ChildrenActivation::objectsToActivate);
}
REGISTER_TYPE(ChildrenActivation);

void ParentConstraint::Describe(Type<ParentConstraint>& type) {
    type.Field("anchor", &ParentConstraint::anchor);
    type.Field("localPosition", &ParentConstraint::localPosition);
    type.Field("useAnchorScale", &ParentConstraint::useAnchorScale);
    type.Field("localScale", &ParentConstraint::localScale);
}
REGISTER_TYPE(ParentConstraint);

bool ParentConstraint::CheckParent() {
    // An anchor that has this object among its children is dropped, and the result tells whether
    // one is left.
    if (anchor && std::ranges::count(anchor->FindAllInChildren<Transform>(), GetTransform()) > 0) {
        anchor = nullptr;
    }
    return static_cast<bool>(anchor);
}

void ParentConstraint::OnLateUpdate() {
    if (!anchor) {
        return;
    }
    // `localPosition` is in the anchor's space, so the offset turns and scales with the anchor.
    GetTransform()->SetPosition(anchor->ToWorld(localPosition));
    GetTransform()->SetRotation(anchor->Rotation());
    if (useAnchorScale) {
        // Multiplies local scales only; those of either object's parents are not evened out. An
        // anchor scale of 2 and a `localScale` of 0.5 give 1.
        GetTransform()->SetLocalScale(anchor->LocalScale() * localScale);
    }
}

void Rotate::Describe(Type<Rotate>& type) {
    type.Field("angle", &Rotate::angle);
}
REGISTER_TYPE(Rotate);

void Rotate::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    // The angle adds up in the field, and a frame of 0.02 seconds adds 2 degrees. As the whole
    // rotation is set from it, turns made by other code are overwritten on the next update.
    angle.y += Time::Delta() * kDegreesPerSecond;
    GetTransform()->SetEuler(angle);
}

Routine KeepAcrossSceneLoads::Init() {
    // Done before the first wait, so the object is already kept when the base routine runs.
    Scenes::KeepAcrossLoads(Owner());
    co_await QXFComponent::Init();
}
