#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"
#include "engine/data/type_info.h"

namespace engine {

/// The part of `CallbackList` that does not depend on its payload.
class CallbackListBase {
public:
    /// Removes the run-time listeners; those bound in content stay.
    void RemoveAllListeners() { listeners.clear(); }
    bool IsEmpty() const { return bound.empty() && listeners.empty(); }
    /// Takes over only what content bound.
    void CopyFrom(const CallbackListBase& source, Copier& copier);

protected:
    void Add(const ActionBase& listener);
    void Remove(const ActionBase& listener);
    void ReadBindings(const Node& node, Reader& reader, const ValueType& payload);
    bool HasBindings() const { return !bound.empty(); }
    void Call(const Value& payload, const void* const* arguments) const;

private:
    struct Binding {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        Value argument;  ///< Empty when the method takes the payload, or nothing.
    };

    std::vector<Binding> bound;
    std::vector<ActionBase> listeners;
};

/// Calls bound in content (target, method, optional constant argument), followed by run-time listeners.
/// It has one payload or none. A call runs over a snapshot, and may destroy the list.
template <class... Payload>
class CallbackList : public CallbackListBase {
public:
    void AddListener(const Action<Payload...>& listener) { Add(listener); }
    /// Removes every equal listener.
    void RemoveListener(const Action<Payload...>& listener) { Remove(listener); }

    void Invoke(const Payload&... payload) const {
        const void* const arguments[] = {&payload..., nullptr};
        Call(HasBindings() ? Value(payload...) : Value(), arguments);
    }

    void ReadFrom(const Node& node, Reader& reader) {
        const ValueType* payload = &ValueTypeOf<void>();
        ((payload = &ValueTypeOf<Payload>()), ...);
        ReadBindings(node, reader, *payload);
    }
};

}  // namespace engine
