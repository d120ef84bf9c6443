#pragma once

#include "engine/data/describe.h"
#include "framework/core/prelude.h"

/// The tabs of the debug menu.
enum class CheatCategory { Time, Global, InGame, Perf, Data };

/// Marks a described static function as a command of the debug menu.
struct CheatFunctionAttribute {
    CheatCategory category = CheatCategory::Global;
    bool autoClose = true;          ///< The menu closes when the command is chosen.
    std::string CustomMenuDisplay;  ///< The static function of the same class that gives the button's label.
};

/// The options of a command that `AddCheat` has just described.
template <class T>
class CheatOptions {
public:
    CheatOptions(Type<T>& type, CheatFunctionAttribute& attribute) : type(type), attribute(attribute) {}

    CheatOptions& KeepMenuOpen() {
        attribute.autoClose = false;
        return *this;
    }

    CheatOptions& LabelFrom(std::string_view name, std::string (*label)()) {
        type.Function(name, label);
        attribute.CustomMenuDisplay = name;
        return *this;
    }

private:
    Type<T>& type;
    CheatFunctionAttribute& attribute;
};

/// Describes a debug command, in `Describe`:
///
///     AddCheat(type, CheatCategory::Data, "SetMoneyTo", &SetMoneyTo, {"money"}).KeepMenuOpen();
template <class T, class R, class... Args>
CheatOptions<T> AddCheat(Type<T>& type, CheatCategory category, std::string_view name, R (*command)(Args...),
                         std::initializer_list<std::string_view> parameterNames = {}) {
    MethodInfo& method = type.Function(name, command, parameterNames);
    method.Annotate(CheatFunctionAttribute{category});
    return {type, std::any_cast<CheatFunctionAttribute&>(method.annotations.back())};
}
