/*
 * Lends out copies of prop templates and takes them back for reuse. A prop sits in the list of
 * those in use from CreateProp until ReleaseProp moves it to the pool, and its template is the key
 * by which both lists are searched. The lists are static, so all figures share them, and clearing
 * the level empties both.
 */
#include "game/characters/animation/animation_props.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"

void AnimationPropsSettings::Describe(Type<AnimationPropsSettings>& type) {
    type.Field("propTemplate", &AnimationPropsSettings::propTemplate);
    type.Field("pickupExistingOne", &AnimationPropsSettings::pickupExistingOne);
    type.Field("lockOnCharacter", &AnimationPropsSettings::lockOnCharacter);
    type.Field("characterShouldHaveIt", &AnimationPropsSettings::characterShouldHaveIt);
    type.Field("keepInSceneAfterRelease", &AnimationPropsSettings::keepInSceneAfterRelease);
    type.Field("releasePropAtEnd", &AnimationPropsSettings::releasePropAtEnd);
    type.Field("propShowTime", &AnimationPropsSettings::propShowTime);
    type.Field("propReleaseTime", &AnimationPropsSettings::propReleaseTime);
    type.Field("rightHand", &AnimationPropsSettings::rightHand);
    type.Field("dontSwitchHandOnAlternateClip", &AnimationPropsSettings::dontSwitchHandOnAlternateClip);
}
REGISTER_TYPE(AnimationPropsSettings);
REGISTER_TYPE(AnimationProp);

void AnimationProp::Drop() {
    GetTransform()->SetParent({}, Keep::World);
    carrier = nullptr;
}

Ref<AnimationProp> AnimationsPropsManager::CreateProp(const Ref<SceneObject>& propTemplate) {
    // Subscribes once, with the first prop ever made; the flag stays set when a level is cleared.
    if (!std::exchange(registered, true)) {
        GameEventSystem::Events().onClearLevel.DirectAddListener(&DestroyAll);
    }
    // Searched from the back, so the copy released last is reused first. It comes back inactive,
    // as ReleaseProp left it.
    const auto pooled = std::find_if(
        propsPool.rbegin(), propsPool.rend(),
        [&](const Ref<AnimationProp>& free) { return free && free->propTemplate == propTemplate; });
    const Ref<AnimationProp> prop =
        pooled != propsPool.rend()
            ? *pooled
            : SceneObjectExtensions::EnsureExists<AnimationProp>(Instantiate(propTemplate));
    // Safe only because the reference was copied out above: erasing invalidates the iterator. For
    // a new copy this removes nothing.
    std::erase(propsPool, prop);
    prop->propTemplate = propTemplate;
    propsInstances.push_back(prop);
    return prop;
}

Ref<AnimationProp> AnimationsPropsManager::GetProp(const Ref<SceneObject>& propTemplate,
                                                   bool pickupExistingOne) {
    if (!pickupExistingOne) {
        return CreateProp(propTemplate);
    }
    LogInfo("Tying to pickup a " + propTemplate->Name() + " instance");
    // The first unlocked match wins, even one that a figure is holding. It stays in the list with
    // its carrier unchanged, so the caller has to take it over.
    for (const Ref<AnimationProp>& prop : propsInstances) {
        if (prop && prop->propTemplate == propTemplate && !prop->locked) {
            LogInfo("Picking it up from " +
                    (prop->carrier ? prop->carrier.As<Object>()->Name() : "the ground"));
            return prop;
        }
    }
    LogError("Could not pickup " + propTemplate->Name() + " instance");
    return CreateProp(propTemplate);
}

void AnimationsPropsManager::ReleaseProp(const Ref<AnimationProp>& prop) {
    if (!prop) {
        // Erasing doubles as the ownership test: a second release of the same prop finds nothing
        // to erase, so it cannot enter the pool twice.
        LogInfo("That's not a prop ");
    } else if (std::erase(propsInstances, prop) == 0) {
        LogInfo("That's not my prop " + SceneObjectExtensions::HierarchyPath(prop));
    } else {
        prop->locked = false;
        propsPool.push_back(prop);
        prop->Drop();
        prop->Owner()->SetActive(false);
    }
}

void AnimationsPropsManager::DestroyList(std::vector<Ref<AnimationProp>>& props) {
    for (const Ref<AnimationProp>& prop : props) {
        if (prop) {
            // Destroys the whole scene object, not just the marker component.
            Destroy(prop->Owner());
        } else {
            LogError("What is this dead object in props list? ");
        }
    }
    props.clear();
}

void AnimationsPropsManager::DestroyAll() {
    DestroyList(propsInstances);
    DestroyList(propsPool);
}
