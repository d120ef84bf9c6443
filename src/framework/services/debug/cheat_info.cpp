/*
 * Turns a described function into a menu command that can be labelled, printed and run. The
 * constructor works out the texts once, and GetContent then either returns the stored one or asks
 * the command's label function. Execute takes the arguments gathered for a call, announces them
 * through CheatMessages and invokes the function.
 */
#include "framework/services/debug/cheat_info.h"

#include "engine/device/device.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"

namespace {

constexpr int kShortcutFontSize = 8;

const MethodInfo* LabelFunction(const TypeInfo& owner, const std::string& name) {
    for (const MethodInfo& method : owner.OwnMethods()) {
        // GetContent invokes this function with no object and no arguments and reads a string, so
        // anything else of that name is passed over.
        if (method.name == name && method.isStatic && method.parameters.empty() &&
            method.result->kind == ValueType::Kind::String) {
            return &method;
        }
    }
    return nullptr;
}

std::string ShortcutTag(const std::optional<CheatShortcut>& key) {
    if (!key || Device::IsHandheld()) {
        return "";
    }
    return StringExtensions::InColor(StringExtensions::InSize(key->Label(), kShortcutFontSize),
                                     Color{0, 0, 1, 1});
}

}  // namespace

void CheatShortcut::Describe(Type<CheatShortcut>& type) {
    type.Field("key", &CheatShortcut::key);
    type.Field("name", &CheatShortcut::name);
}
REGISTER_TYPE(CheatShortcut);

std::string CheatShortcut::Label() const {
    return "(" + EnumName(key) + ")";
}

// Members are initialised in the order of their declaration, and later ones read earlier ones: the
// tag needs cheatShortcut, since key has been moved from by then, and content needs both label and
// shortcut. Keep that order in the class.
CheatInfo::CheatInfo(const MethodInfo& method, const CheatFunctionAttribute& marker,
                     std::optional<CheatShortcut> key)
    : method(method),
      GetContentMethod(LabelFunction(*method.owner, marker.CustomMenuDisplay)),
      cheatShortcut(std::move(key)),
      shortcut(ShortcutTag(cheatShortcut)),
      label(method.name),
      content(StringExtensions::BeautifyName(label) + shortcut),
      category(marker.category),
      autoCloseMenu(marker.autoClose) {}

void CheatInfo::Execute(const std::vector<CheatArgument>& parameters) const {
    // Announced before the call, so messages that the command itself displays come after this one.
    CheatMessages::Display(ToString(parameters));
    std::vector<Value> values;
    for (const CheatArgument& parameter : parameters) {
        values.push_back(parameter.value);
    }
    method.Invoke(nullptr, values);
}

std::string CheatInfo::ToString(const std::vector<CheatArgument>& parameters) const {
    std::string text = label + "(";
    for (size_t i = 0; i < parameters.size(); ++i) {
        text += (i > 0 ? ", " : "") + parameters[i].text;
    }
    return text + ")";
}

std::string CheatInfo::GetContent() const {
    return GetContentMethod ? GetContentMethod->Invoke(nullptr).As<std::string>() + shortcut : content;
}
