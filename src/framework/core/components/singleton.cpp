/*
 * Holds the searching, reporting and keeping that the singleton templates share, taking the class
 * as a `TypeInfo` so that none of it has to be a template.
 */
#include "framework/core/components/singleton.h"

namespace SingletonSupport {
namespace {

std::string PlaceOf(const Component& component) {
    return Format("{}:/{}", component.Owner()->GetScene()->Name(), component.DebugPath());
}

}  // namespace

Ref<Component> SearchOne(const TypeInfo& type) {
    const std::vector<Ref<Component>> found = FindAllOfType(type);
    if (found.size() > 1) {
        LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.");
    }
    // Several matches give null just as none does, so a caller can tell the two apart only by the
    // logged error.
    return found.size() == 1 ? found.front() : nullptr;
}

void DestroyNewcomer(Component& newcomer) {
    LogInfo(Format("Instance of {0} already exists. Destroying the {0} component in {1}",
                   newcomer.GetType().FullName(), newcomer.Name()));
    // Destroys the component alone; its object and the other components on it stay.
    Destroy(&newcomer);
}

void ReportTakeOver(const Component& registered, const Component& newcomer) {
    // Needs both components, so it has to be called before the registered reference is
    // overwritten.
    LogError(Format("Instance of {} already existing at {} ... overriding it with {}",
                    newcomer.GetType().FullName(), PlaceOf(registered), PlaceOf(newcomer)));
}

void ReportCreation(const TypeInfo& type, const SceneObject& object) {
    LogInfo(Format("[Singleton] An instance of {} is needed in the scene, so '{}' was created.",
                   type.FullName(), object.Name()));
}

void KeepAcrossLoads(const Ref<SceneObject>& object) {
    Scenes::KeepAcrossLoads(object);
    LogInfo(Format("[Singleton] {} is now kept across scene loads.", object->Name()));
}

}  // namespace SingletonSupport
