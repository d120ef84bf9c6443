#pragma once

#include "framework/core/prelude.h"

class Character;

/// What a figure holds during a timed animation.
struct AnimationPropsSettings {
    static void Describe(Type<AnimationPropsSettings>& type);

    Ref<SceneObject> propTemplate;
    bool pickupExistingOne = false;      ///< Take an unlocked copy from another figure or the floor.
    bool lockOnCharacter = false;        ///< No other figure may take it.
    bool characterShouldHaveIt = false;  ///< Take it from the figure's own props.
    bool keepInSceneAfterRelease = false;
    bool releasePropAtEnd = false;
    int propShowTime = 0;     ///< Milliseconds of level time from the start.
    int propReleaseTime = 0;  ///< Likewise; 0 or less for never.
    bool rightHand = false;
    bool dontSwitchHandOnAlternateClip = false;
};

/// Marks a copy of a prop's template.
class AnimationProp : public Component {
public:
    /// Leaves it where it is in the world, still in use and as locked as it was.
    void Drop();

    Ref<SceneObject> propTemplate;
    Ref<Character> carrier;
    bool locked = false;
};

/// Pools props by template. Clearing the level destroys them all.
class AnimationsPropsManager {
public:
    static Ref<AnimationProp> CreateProp(const Ref<SceneObject>& propTemplate);
    static Ref<AnimationProp> GetProp(const Ref<SceneObject>& propTemplate, bool pickupExistingOne);
    static void ReleaseProp(const Ref<AnimationProp>& prop);
    static void DestroyList(std::vector<Ref<AnimationProp>>& props);
    static void DestroyAll();

private:
    static inline std::vector<Ref<AnimationProp>> propsInstances;
    static inline std::vector<Ref<AnimationProp>> propsPool;
    static inline bool registered = false;
};
