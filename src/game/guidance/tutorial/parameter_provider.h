#pragma once

#include "framework/core/prelude.h"

/// Hands out the payload of the event that is being answered, by its type.
class IParameterProvider {
public:
    virtual ~IParameterProvider() = default;

    /// The payload when it is a kind of `T`; none otherwise.
    template <class T>
    Ref<T> Get() const {
        return GetObject(TypeOf<T>()).template As<T>();
    }

protected:
    virtual Ref<Object> GetObject(const TypeInfo& wanted) const = 0;
};
