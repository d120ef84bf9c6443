#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {

class TypeInfo;
template <class T>
class Type;

/// A scene object, component, asset or scene. The engine owns it; everyone else holds a `Ref`.
/// After its destruction the memory stays until the frame's end, or until its last routine ends.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A component has the name of its scene object.
    virtual const std::string& Name() const { return objectName; }
    virtual void SetName(std::string newName) { objectName = std::move(newName); }
    /// The most derived class. Not for use in constructors.
    const TypeInfo& GetType() const;
    /// Where to find it, for error messages.
    virtual std::string DebugPath() const { return Name(); }

protected:
    /// Called after something other than the object itself, such as an animation, has written its fields.
    virtual void OnFieldsChanged() {}
    /// Does the work of `DestroyNow`, and ends with `Bury`.
    virtual void Dismantle() { Bury(); }
    void Bury();

private:
    friend class Lifetime;
    friend void NotifyFieldsChanged(Object& object) { object.OnFieldsChanged(); }

    std::string objectName;
    std::shared_ptr<Object> ownership;
    mutable const TypeInfo* cachedType = nullptr;
    bool dismantling = false;
};

/// Destroys at the end of the frame, or of the one in which `seconds` of scaled time are over.
/// A scene object takes its components and children along. Harmless on an empty or dead reference.
void Destroy(const Ref<Object>& object, float seconds = 0);
void DestroyNow(const Ref<Object>& object);

/// The engine's own side of ownership.
class Lifetime {
public:
    /// Keeps `object` until it is destroyed.
    static Ref<Object> Adopt(std::shared_ptr<Object> object);
    /// Keeps `object` until it is destroyed, or until a frame ends with no reference to it.
    static Ref<Object> AdoptWhileReferenced(std::shared_ptr<Object> object);
    /// Marks the start of a destruction; false if one is already under way.
    static bool BeginDismantling(Object& object) { return !std::exchange(object.dismantling, true); }
    static bool IsDismantling(const Object& object) { return object.dismantling; }
    static void DestroyNow(Object& object);
    /// Carries out the destructions that are due and frees the memory. No callback may be running.
    static void EndFrame();

private:
    static void CollectUnreferenced();
};

/// Logs the exception that is being handled, as coming from `what` of `object` (which may be null).
void LogCurrentException(const Object* object, std::string_view what);

/// Calls game code: an exception is logged and ends only this call. Returns false if there was one.
template <class F>
bool Guarded(const Object* object, std::string_view what, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentException(object, what);
        return false;
    }
}

}  // namespace engine
