/*
 * Holds the calls bound in content and the listeners added at run time, and runs the bound ones
 * first. Reading resolves each written target and method name to one receiver and one overload, so
 * a call needs no lookup by name. Calling works on copies of both lists, since a callback may
 * change them.
 */
#include "engine/data/callback_list.h"

#include <memory_resource>

#include "engine/core/format.h"
#include "engine/data/reader.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A longer snapshot still works: the buffer resource turns to the heap once these bytes are used
// up.
constexpr size_t kSnapshotBytes = 512;

/// A scene object answers through its components first.
std::vector<Ref<Object>> Receivers(const Ref<Object>& target) {
    std::vector<Ref<Object>> receivers;
    if (const Ref<SceneObject> object = target.As<SceneObject>()) {
        // The order matters, as ReadBindings takes the first receiver with a fitting method: the
        // components after the first, then the transform, then the object itself.
        receivers.assign(object->Components().begin() + 1, object->Components().end());
        receivers.push_back(object->GetTransform());
    }
    receivers.push_back(target);
    return receivers;
}

// A method without parameters fits whatever the payload is, unless an argument is written. A
// written argument is not checked against the parameter's type here; ReadValue is given that type
// later.
bool Fits(const MethodInfo& method, bool hasArgument, const ValueType& payload) {
    if (method.parameters.empty()) {
        return !hasArgument;
    }
    return method.parameters.size() == 1 &&
           (hasArgument || payload.IsAssignableTo(*method.parameters[0].type));
}

}  // namespace

void CallbackListBase::Add(const ActionBase& listener) {
    std::erase_if(listeners, [](const ActionBase& old) { return !old; });
    listeners.push_back(listener);
}

void CallbackListBase::Remove(const ActionBase& listener) {
    std::erase(listeners, listener);
}

void CallbackListBase::CopyFrom(const CallbackListBase& source, Copier& copier) {
    bound = source.bound;
    for (Binding& binding : bound) {
        // Targets and reference arguments both go through the copier; otherwise the copy would
        // keep those of the source.
        binding.target = Ref<Object>::Unchecked(copier.Remapped(binding.target));
        if (RefBase* argument = binding.argument.Reference()) {
            *argument = copier.Remapped(*argument);
        }
    }
}

void CallbackListBase::ReadBindings(const Node& node, Reader& reader, const ValueType& payload) {
    auto bind = [&](const Node& call) -> Binding {
        call.AllowOnly({"target", "method", "argument"});
        const Node* written = call.Find("target");
        // A call without a target is read as if it said ".", in the same file.
        const Ref<Object> target =
            reader.ReadReference(written ? *written : Node::Parse("\".\"", call.File()), TypeOf<Object>());
        if (!target) {
            call.Fail("the call has no target");
        }
        const std::string& name = call.At("method").AsString();
        const Node* argument = call.Find("argument");
        for (const Ref<Object>& receiver : Receivers(target)) {
            for (const MethodInfo* method : receiver->GetType().FindMethods(name)) {
                if (Fits(*method, argument, payload)) {
                    // Fits lets an argument through only for a method with exactly one parameter,
                    // so index 0 exists.
                    return {receiver, method,
                            argument ? reader.ReadValue(*argument, *method->parameters[0].type) : Value()};
                }
            }
        }
        call.Fail(Format("'{}' has no method '{}' that can be called so", target->Name(), name));
    };
    bound.clear();
    // A single call may be written as a bare map, which is treated as a list of one.
    for (const Node& call : node.IsMap() ? std::span(&node, 1) : std::span(node.AsList())) {
        bound.push_back(bind(call));
    }
}

void CallbackListBase::Call(const Value& payload, const void* const* arguments) const {
    // Some lists are called every frame, so the snapshots of short ones stay off the heap.
    std::byte space[kSnapshotBytes];
    std::pmr::monotonic_buffer_resource memory(space, sizeof space);
    const std::pmr::vector<Binding> boundNow(bound.begin(), bound.end(), &memory);
    const std::pmr::vector<ActionBase> listenersNow(listeners.begin(), listeners.end(), &memory);
    for (const Binding& binding : boundNow) {
        // Tested just before each call, because an earlier callback may have destroyed this
        // target.
        if (binding.target) {
            const Value& argument = binding.argument.IsEmpty() ? payload : binding.argument;
            // The count is 0 or 1, so a method without parameters gets an empty span even when
            // there is a payload.
            binding.method->Invoke(binding.target.Get(), {&argument, binding.method->parameters.size()});
        }
    }
    for (const ActionBase& listener : listenersNow) {
        listener.CallWith(arguments);
    }
}

}  // namespace engine
