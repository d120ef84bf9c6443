#pragma once

#include "engine/data/callback_list.h"
#include "framework/core/prelude.h"

/// Destroys its object when an animation reaches its `DestroyStep` event.
class AutoDestruct : public Component {
public:
    static void Describe(Type<AutoDestruct>& type);

    void DestroyStep();

    float time = 0;  ///< Kept with the content; the animation's event decides when.
};

/// Calls the list that a designer bound to it when an animation, a signal or a button says `Trigger`.
class SimpleEvent : public Component {
public:
    static void Describe(Type<SimpleEvent>& type);

    void Trigger();

    CallbackList<> simpleEvent;
};

/// Marks an object that the design tools keep out of the way; the game leaves it where it is.
class EditorHideInScene : public Component {};
