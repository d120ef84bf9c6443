#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// The part of `Action` that does not depend on its parameters, so that a list of listeners needs no
/// template.
class ActionBase {
public:
    /// Takes the address of each argument.
    using Thunk = void (*)(const ActionBase& action, const void* const* arguments);

    /// False when empty, or when the target has died.
    explicit operator bool() const { return thunk && (!target.IsSet() || target); }
    const RefBase& Target() const { return target; }

    /// Does nothing when empty or when the target has died.
    void CallWith(const void* const* arguments) const {
        if (*this) {
            thunk(*this, arguments);
        }
    }

    /// Equal with the same target and method. A closure equals only its own copies.
    friend bool operator==(const ActionBase& a, const ActionBase& b) {
        return a.target == b.target && a.identity == b.identity && a.closure == b.closure;
    }

protected:
    template <class Pointer>
    void Remember(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof identity);
        std::memcpy(identity.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    static Pointer Recall(const ActionBase& action) {
        Pointer pointer;
        std::memcpy(&pointer, action.identity.data(), sizeof pointer);
        return pointer;
    }

    static const std::shared_ptr<void>& ClosureOf(const ActionBase& action) { return action.closure; }
    /// An owner for the call's duration, if the target is a shared thing.
    std::shared_ptr<Tracked> HoldTarget() const;
    static std::shared_ptr<Tracked> HoldTargetOf(const ActionBase& action) { return action.HoldTarget(); }

    Thunk thunk = nullptr;
    RefBase target;
    std::array<uintptr_t, 2> identity{};
    std::shared_ptr<void> closure;
};

/// Something to call later, which is skipped once its target has died:
///
///     Action<int>(this, &Lamp::OnScore)      // or {this, &Lamp::OnScore} as an argument
///     Action<int>(this, [this](int n) {})    // a closure that lives as long as `this`
///     Action<int>([](int n) {})              // no target: it must capture nothing that can die
///
/// The method or closure may also leave out all the parameters.
template <class... Args>
class Action : public ActionBase {
    template <class F, class... Self>
    static constexpr bool kFits =
        std::is_invocable_v<F&, Self..., const Args&...> || std::is_invocable_v<F&, Self...>;

public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> && kFits<Method, T*>
    Action(T* self, Method method) {
        target = RefBase(self);
        Remember(method);
        thunk = [](const ActionBase& action, const void* const* arguments) {
            std::shared_ptr<Tracked> held;
            if constexpr (!std::is_base_of_v<Object, T>) {
                held = HoldTargetOf(action);
            }
            auto called = Recall<Method>(action);
            Apply(called, arguments, std::index_sequence_for<Args...>(),
                  static_cast<T*>(action.Target().Target()));
        };
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Action(const Ref<T>& self, Method method) : Action(&*self, method) {}

    template <class F>
        requires(!std::is_base_of_v<ActionBase, F> && !std::is_member_pointer_v<F> && kFits<F>)
    Action(F function) {
        if constexpr (std::is_pointer_v<F>) {
            Remember(function);
            thunk = [](const ActionBase& action, const void* const* arguments) {
                auto called = Recall<F>(action);
                Apply(called, arguments, std::index_sequence_for<Args...>());
            };
        } else {
            closure = std::make_shared<F>(std::move(function));
            thunk = [](const ActionBase& action, const void* const* arguments) {
                // The call may reassign the action that it came from.
                const std::shared_ptr<void> held = ClosureOf(action);
                const std::shared_ptr<Tracked> heldTarget = HoldTargetOf(action);
                Apply(*static_cast<F*>(held.get()), arguments, std::index_sequence_for<Args...>());
            };
        }
    }

    template <class F>
        requires(!std::is_member_pointer_v<F> && kFits<F>)
    Action(const Tracked* owner, F function) : Action(std::move(function)) {
        target = RefBase(owner);
    }

    void operator()(const Args&... args) const {
        const void* const arguments[] = {&args..., nullptr};
        CallWith(arguments);
    }

private:
    template <class F, size_t... I, class... Self>
    static void Apply(F& function, [[maybe_unused]] const void* const* arguments, std::index_sequence<I...>,
                      Self... self) {
        if constexpr (std::is_invocable_v<F&, Self..., const Args&...>) {
            std::invoke(function, self..., *static_cast<const Args*>(arguments[I])...);
        } else {
            std::invoke(function, self...);
        }
    }
};

}  // namespace engine
