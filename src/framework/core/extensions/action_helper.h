#pragma once

#include "engine/data/type_info.h"
#include "framework/core/prelude.h"

/// Makes listeners for events whose payload type is only known at run time.
class ActionHelper {
public:
    /// Gets the message and the payload as text.
    using Call = std::function<void(const std::string&, const std::string&)>;

    /// A listener with one parameter of that type. An object reads as its name, an enumerator likewise, and
    /// a record or list as the name of its type.
    static ActionBase CreateAction(const ValueType& type, std::string msg, Call call);

    virtual ~ActionHelper() = default;

private:
    template <class T>
    class ActionHelperT;

    static std::unique_ptr<ActionHelper> For(const ValueType& type);

    virtual ActionBase CreateActionImpl(std::string msg, Call call) const = 0;
};
