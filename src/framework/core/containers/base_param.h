#pragma once

#include "framework/core/prelude.h"

namespace QXF::Core {

/// An order for a state machine: which state to enter, and with what.
class BaseParam : public Tracked {
public:
    const TypeInfo& StateType() const { return *stateType; }
    /// Of exactly the same class, for the same state, with the same values.
    bool Equals(const BaseParam* other) const;
    virtual std::string ToString() const;

protected:
    explicit BaseParam(const TypeInfo& stateType) : stateType(&stateType) {}

    /// `other` is of this object's class. An override must call its base's, or `Equals` throws.
    virtual bool HaveSameParams(const BaseParam& other) const;

    const TypeInfo* stateType;

private:
    mutable bool haveSameParamsCalled = false;
};

/// The order to enter the state `ST`, which may be incomplete.
template <class ST>
class ParamForState : public BaseParam {
public:
    ParamForState() : BaseParam(TypeOf<ST>()) {}
};

}  // namespace QXF::Core

using QXF::Core::BaseParam;
using QXF::Core::ParamForState;
