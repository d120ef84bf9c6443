#pragma once

#include "framework/core/prelude.h"

class CoreEventSystem;

/// A listener: `{this, &Lamp::OnScore}`. The method may leave out the payload.
template <class... Payload>
using CoreAction = Action<Payload...>;

/// Whoever a subscription is recorded under: `this` of a `Tracked` class, or a `Ref`.
class EventOwner {
public:
    EventOwner(const Tracked* owner) : serial(owner ? owner->Serial() : 0) {}
    EventOwner(const RefBase& owner) : serial(owner.Serial()) {}

    bool IsNone() const { return serial == 0; }
    uint64_t Serial() const { return serial; }

private:
    uint64_t serial;
};

/// An event as content sees it, whatever it carries.
class IEmitable {
public:
    /// Of kind `Void` without a payload.
    virtual const ValueType& PayloadType() const = 0;
    /// An empty value gives the payload's default.
    virtual void Emit(const Value& payload) = 0;

protected:
    ~IEmitable() = default;
};

/// All of an event that does not depend on its payload. It must outlive its own raises.
class CoreEventBase : public Tracked, public IEmitable {
public:
    using Boxer = Value (*)(const void* const* arguments);

    CoreEventBase(const CoreEventBase&) = delete;
    ~CoreEventBase() override;

    const ValueType& PayloadType() const final { return payloadTraits.type; }
    void Emit(const Value& payload) final { payloadTraits.emit(*this, payload); }
    /// Turns the arguments of a raise into a value for a call by name.
    Boxer PayloadBoxer() const { return payloadTraits.box; }
    CoreEventSystem& System() const { return coreEventSystem; }

    /// Adds an unrecorded listener that takes no notice of the payload.
    void Observe(const Action<>& listener) { Append(listener); }

protected:
    struct PayloadTraits {
        const ValueType& type;
        Boxer box;
        void (*emit)(CoreEventBase& event, const Value& payload);
    };

    CoreEventBase(CoreEventSystem& system, const PayloadTraits& traits);

    void Subscribe(const ActionBase& listener);
    void Subscribe(const ActionBase& listener, EventOwner context);
    void Unsubscribe(const ActionBase& listener);
    void Unsubscribe(const ActionBase& listener, EventOwner context);
    void Append(const ActionBase& listener);
    void RemoveLast(const ActionBase& listener);
    void Raise(const void* const* arguments);

private:
    friend class CoreEventSystem;

    std::vector<ActionBase>& ListToChange();
    void DropDeadListeners();

    CoreEventSystem& coreEventSystem;
    const PayloadTraits& payloadTraits;
    std::vector<ActionBase> ActionEvent;
    std::vector<std::vector<ActionBase>> listsInUse;  ///< Replaced lists that a raise is still walking.
    int raisesUnderWay = 0;
};

/// An event with one payload, or none. Listeners run at once, in the order in which they were added, over the
/// list as it was when the raise began. One that throws ends the raise.
template <class... Payload>
class CoreEvent : public CoreEventBase {
public:
    explicit CoreEvent(CoreEventSystem& system) : CoreEventBase(system, Traits()) {}

    /// These two need an open registering context...
    void AddListener(const CoreAction<Payload...>& action) { Subscribe(action); }
    void RemoveListener(const CoreAction<Payload...>& action) { Unsubscribe(action); }
    /// ...and these open their own, so none may be open.
    void AddListener(const CoreAction<Payload...>& action, EventOwner context) { Subscribe(action, context); }
    void RemoveListener(const CoreAction<Payload...>& action, EventOwner context) {
        Unsubscribe(action, context);
    }
    /// Under no owner.
    void DirectAddListener(const CoreAction<Payload...>& action) { Append(action); }
    void DirectRemoveListener(const CoreAction<Payload...>& action) { RemoveLast(action); }

    /// By value, because a listener may change what the raiser passed.
    void Invoke(Payload... payload) {
        const void* const arguments[] = {&payload..., nullptr};
        Raise(arguments);
    }

private:
    static const PayloadTraits& Traits() {
        static const PayloadTraits traits{
            ValueTypeOf<std::tuple_element_t<0, std::tuple<Payload..., void>>>(),
            []([[maybe_unused]] const void* const* arguments) {
                return Value(*static_cast<const Payload*>(arguments[0])...);
            },
            [](CoreEventBase& event, [[maybe_unused]] const Value& payload) {
                static_cast<CoreEvent&>(event).Invoke(payload.As<Payload>()...);
            }};
        return traits;
    }
};

/// For registries other than the game's bus.
namespace QXF::Core {

using StringEvent = CoreEvent<std::string>;
using StringArrayEvent = CoreEvent<std::vector<std::string>>;
using BoolEvent = CoreEvent<bool>;
using IntEvent = CoreEvent<int>;
using IntArrayEvent = CoreEvent<std::vector<int>>;
using FloatEvent = CoreEvent<float>;

}  // namespace QXF::Core

using IntPairEvent = CoreEvent<std::pair<int, int>>;
