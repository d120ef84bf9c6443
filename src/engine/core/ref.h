#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;
class Tracked;

/// What the references to one thing share. It outlives the thing for as long as they do.
struct Life {
    Tracked* target;
    uint64_t serial;
    uint32_t holders;
};

/// The base of anything that a `Ref` or an `Action` may point to: scene objects, components and assets, and
/// plain things such as states, steps and waits. A copy is a new thing with no references to it.
class Tracked : public std::enable_shared_from_this<Tracked> {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// False once destroyed, while the memory is still held for running code.
    bool IsAlive() const { return trackedLife->target != nullptr; }
    /// Unique in the run, and rising in order of creation.
    uint64_t Serial() const { return trackedLife->serial; }

protected:
    void EndLife() { trackedLife->target = nullptr; }
    bool IsReferenced() const { return trackedLife->holders > 1; }

private:
    friend class RefBase;

    Life* trackedLife;
};

/// A new owner of a plain thing that a std::shared_ptr already owns.
template <std::derived_from<Tracked> T>
std::shared_ptr<T> SharedFrom(T* thing) {
    return std::static_pointer_cast<T>(thing->shared_from_this());
}

/// Thrown on use of an empty or dead `Ref`.
class DeadRefError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The part of `Ref` that does not depend on the target's class.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Tracked* target) : life(target ? target->trackedLife : nullptr) { Hold(); }
    RefBase(const RefBase& other) : life(other.life) { Hold(); }
    RefBase(RefBase&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~RefBase() {
        if (life) {
            Release(life);
        }
    }

    /// True while the target lives.
    explicit operator bool() const { return life && life->target; }
    /// True if it was given a target, alive or not.
    bool IsSet() const { return life != nullptr; }
    Tracked* Target() const { return life ? life->target : nullptr; }
    uint64_t Serial() const { return life ? life->serial : 0; }

    /// References are equal and ordered by identity, which death does not change...
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.life == b.life; }
    friend bool operator<(const RefBase& a, const RefBase& b) { return a.Serial() < b.Serial(); }
    friend bool operator==(const RefBase& a, const Tracked* b) { return a.Serial() == (b ? b->Serial() : 0); }
    /// ...but a dead one equals nullptr, like an empty one.
    friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }

protected:
    [[noreturn]] void ThrowDead(const std::type_info& pointerType) const;

private:
    friend class Tracked;

    static void Release(Life* life);
    void Hold() {
        if (life) {
            ++life->holders;
        }
    }

    Life* life = nullptr;
};

/// A weak handle that tests false once its target is destroyed. Using an empty or dead one throws.
/// `T` is a `Tracked` class, or an interface that such classes have; it may be incomplete until used.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, const T*>
    Ref(U* target) : RefBase(AsTracked(target)) {}

    template <class U>
        requires(!std::same_as<U, T> && (std::same_as<T, Object> || std::convertible_to<U*, T*>))
    Ref(const Ref<U>& other) : RefBase(other) {}

    /// For code that has already checked the target's class.
    static Ref Unchecked(const RefBase& other) {
        Ref ref;
        static_cast<RefBase&>(ref) = other;
        return ref;
    }

    /// The target, or null. Never store the pointer.
    T* Get() const {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]] {
            ThrowDead(typeid(T*));
        }
        return target;
    }

    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; empty if it is none, or dead.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target()) ? Ref<U>::Unchecked(*this) : Ref<U>();
    }

private:
    template <class U>
    static const Tracked* AsTracked(U* target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return target;
        } else {
            return dynamic_cast<const Tracked*>(target);
        }
    }
};

template <class T>
Ref(T*) -> Ref<std::remove_const_t<T>>;

template <class T>
constexpr bool kIsRef = false;
template <class T>
constexpr bool kIsRef<Ref<T>> = true;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Serial(); }
};
