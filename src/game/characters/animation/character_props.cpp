/*
 * Puts props into a figure's hands and takes them away again. `AddProp` attaches at once, or
 * starts a routine that waits, attaches and perhaps releases. Both ways lead to `AddPropInternal`,
 * which obtains the prop, moves it into this figure's `props` and hangs it on a hand.
 * `ReleaseProp` finds it again by its template, so the settings passed there must name the
 * template that was added.
 */
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"
#include "game/flow/scheduling/wait_for_level_time.h"

namespace {

auto MadeFrom(const Ref<SceneObject>& propTemplate) {
    return
        [propTemplate](const Ref<AnimationProp>& prop) { return prop && prop->propTemplate == propTemplate; };
}

}  // namespace

void Character::AddProp(const AnimationPropsSettings& settings) {
    if (settings.propShowTime > 0 || settings.propReleaseTime > 0) {
        StartRoutine(UpdatePropVisibility(settings));
    } else {
        AddPropInternal(settings);
    }
}

Routine Character::UpdatePropVisibility(AnimationPropsSettings settings) {
    if (settings.propShowTime > 0) {
        co_await WaitForDurationInLevel(settings.propShowTime);
    }
    AddPropInternal(settings);
    if (settings.propReleaseTime > 0) {
        // Both times count from the start of the routine, so what is left is the difference: shown
        // at 500 and released at 2000, it waits 500 and then 1500.
        co_await WaitForDurationInLevel(settings.propReleaseTime - settings.propShowTime);
        ReleaseProp(settings);
    }
}

Ref<AnimationProp> Character::ObtainProp(const AnimationPropsSettings& settings) const {
    if (!settings.characterShouldHaveIt) {
        return AnimationsPropsManager::GetProp(settings.propTemplate, settings.pickupExistingOne);
    }
    if (props) {
        if (const auto own = std::ranges::find_if(*props, MadeFrom(settings.propTemplate));
            own != props->end()) {
            return *own;
        }
    }
    LogWarning(Format("{} should be carrying a {}", Name(), settings.propTemplate->Name()));
    return AnimationsPropsManager::CreateProp(settings.propTemplate);
}

void Character::AddPropInternal(const AnimationPropsSettings& settings) {
    const Ref<AnimationProp> prop = ObtainProp(settings);
    // The former carrier may be this very figure. Erasing first keeps the prop from being listed
    // twice or by two figures.
    if (prop->carrier && prop->carrier->props) {
        std::erase(*prop->carrier->props, prop);
    }
    prop->carrier = this;
    prop->locked = settings.lockOnCharacter;
    (props ? *props : props.emplace()).push_back(prop);

    const Ref<Transform>& hand = settings.rightHand ? rightHand : leftHand;
    const Ref<Transform>& parent = hand ? hand : GetTransform();
    prop->GetTransform()->SetParent(parent, Keep::Local);
    TransformExtensions::Reset(prop->GetTransform());
    prop->Owner()->SetLayer(parent->Owner()->Layer());
    prop->Owner()->SetActive(true);
}

void Character::ReleaseProp(const AnimationPropsSettings& settings) {
    if (!props) {
        LogInfo(Name() + " has no props but ReleaseProp's been called");
        return;
    }
    // Searches from the back, so that of several props from one template the latest added goes
    // first.
    const auto last = std::find_if(props->rbegin(), props->rend(), MadeFrom(settings.propTemplate));
    if (last == props->rend()) {
        return;
    }
    // Copied out before the erase, which invalidates `last`.
    const Ref<AnimationProp> prop = *last;
    std::erase(*props, prop);
    if (settings.keepInSceneAfterRelease) {
        prop->Drop();
    } else {
        AnimationsPropsManager::ReleaseProp(prop);
    }
}
