/*
 * Compares two orders by exact class first and then through a virtual chain of value checks, and
 * renders one as text.
 */
#include "framework/core/containers/base_param.h"

bool BaseParam::Equals(const BaseParam* other) const {
    if (!other || typeid(*other) != typeid(*this)) {
        return false;
    }
    // An override that finds a difference and returns before calling its base leaves this false
    // and throws too, so the base call has to come first.
    haveSameParamsCalled = false;
    const bool same = HaveSameParams(*other);
    if (!haveSameParamsCalled) {
        throw std::logic_error(" overrides of HaveSameParams MUST call their base method");
    }
    return same;
}

bool BaseParam::HaveSameParams(const BaseParam& other) const {
    haveSameParamsCalled = true;
    return other.stateType == stateType;
}

std::string BaseParam::ToString() const {
    return Format("{:X} {} {}", Serial(), TypeOf(typeid(*this)).Name(), stateType->Name());
}
