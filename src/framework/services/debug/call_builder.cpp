/*
 * Collects the arguments of one debug command and then runs it. GatherParametersForCall is
 * repeated while the picker is open: as long as values are missing it draws the input for the next
 * one, and once all are there it executes the command. Numbers and texts come from a text field,
 * types from a list grouped by first letter that an AssemblyScanner scan fills. A result of true
 * tells the caller that the picker is done, by a call or by Escape in a text field.
 */
#include "framework/services/debug/call_builder.h"

#include <charconv>

#include "engine/gui/gui.h"
#include "framework/core/extensions/system_extensions.h"
#include "framework/services/debug/assembly_scanner.h"
#include "framework/services/debug/cheat_controls.h"

namespace {

template <class Number>
std::optional<CheatArgument> ParseNumber(std::string_view text) {
    // std::from_chars takes neither leading blanks nor a plus sign, so both are cut: " +12 "
    // becomes "12". The minimum covers text with nothing else in it, where the search returns
    // npos.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    // For empty text npos + 1 wraps to 0, the view stays empty, and the parse below fails.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12a" stops at the "a" and is refused, as is a value out
    // of the type's range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return CheatArgument{number, Format("{}", number)};
}

char InitialOf(const TypeInfo* type) {
    return type->Name().front();
}

}  // namespace

std::optional<CheatArgument> CallBuilder::Parse(const ValueType& type, const std::string& text) {
    switch (type.kind) {
        case ValueType::Kind::Int:
            return ParseNumber<int>(text);
        case ValueType::Kind::Float:
            return ParseNumber<float>(text);
        case ValueType::Kind::String:
            return CheatArgument{text, text};
        default:
            return std::nullopt;
    }
}

bool CallBuilder::GatherParametersForCall(Vector2 itemSize) {
    const std::vector<MethodInfo::Parameter>& wanted = toBeCalled->method.parameters;
    // The count of values so far is also the index of the next parameter: with one of three given,
    // wanted[1] is asked for.
    if (buildParameters.size() < wanted.size()) {
        const MethodInfo::Parameter& next = wanted[buildParameters.size()];
        return GetParameterOfType(*next.type, itemSize, next.name);
    }
    // Set before the call, because ToString reads it and so names the call with its values.
    callParameters = buildParameters;
    Guarded(nullptr, ToString(), [&] { toBeCalled->Execute(*callParameters); });
    return true;
}

std::string CallBuilder::ToString() const {
    return callParameters ? toBeCalled->ToString(*callParameters) : toBeCalled->ToString();
}

bool CallBuilder::GetParameterOfType(const ValueType& paramType, Vector2 itemSize, const std::string& name) {
    switch (paramType.kind) {
        case ValueType::Kind::Int:
            return Get(itemSize, &CallBuilder::IntInput, name);
        case ValueType::Kind::String:
            return Get(itemSize, &CallBuilder::TextInput, name);
        case ValueType::Kind::Float:
            return Get(itemSize, &CallBuilder::FloatInput, name);
        default:
            break;
    }
    // Other kinds need an entry made by AddTypeFilter for exactly this type.
    if (const auto filter = FilterKinds().find(paramType.type); filter != FilterKinds().end()) {
        GetTypeUI(itemSize, name, filter->second);
    } else {
        LogError("I don't how to get a parameter of type " + paramType.Name());
    }
    // Picking a type does not end the picker; the next pass asks for the following parameter or
    // makes the call.
    return false;
}

bool CallBuilder::Get(Vector2 itemSize, GUIFunc gui, const std::string& name) {
    const bool pressed = CheatControls::Button("Enter " + name, itemSize);
    // The input function runs on every pass, as it also draws the field; its second argument says
    // whether to read the value now. Text that does not parse gives no value and stays in the
    // field to be corrected.
    if (std::optional<CheatArgument> value = (this->*gui)(itemSize, pressed || Input::WentUp(Key::Return))) {
        buildParameters.push_back(std::move(*value));
        // The parameters share one field, so the next must not start with this text.
        stringParam.clear();
    }
    // Ends the picker without a call.
    return Input::WentDown(Key::Escape) || Input::WentUp(Key::Escape);
}

std::optional<CheatArgument> CallBuilder::TextInput(Vector2 itemSize, bool validate) {
    stringParam = CheatControls::TextField("Totor", stringParam, itemSize);
    return validate ? Parse(ValueTypeOf<std::string>(), stringParam) : std::nullopt;
}

std::optional<CheatArgument> CallBuilder::IntInput(Vector2 itemSize, bool validate) {
    // TextInput draws the field and updates stringParam, which is then parsed here. Its own result
    // serves only as a sign that the value was asked for, and is present even for empty text.
    return TextInput(itemSize, validate) ? ParseNumber<int>(stringParam) : std::nullopt;
}

std::optional<CheatArgument> CallBuilder::FloatInput(Vector2 itemSize, bool validate) {
    return TextInput(itemSize, validate) ? ParseNumber<float>(stringParam) : std::nullopt;
}

std::map<const TypeInfo*, CallBuilder::FilterKind>& CallBuilder::FilterKinds() {
    // Created on first use, so filters can be added during static initialization.
    static std::map<const TypeInfo*, FilterKind> kinds;
    return kinds;
}

bool CallBuilder::AddTypeFilter(const TypeInfo& filter, FilterKind kind) {
    // A second filter for the same type is not stored; the first stays, and the result is false.
    return FilterKinds().emplace(&filter, kind).second;
}

void CallBuilder::CollectTypes(const TypeInfo& baseType) {
    // Registered directly before the scan, since a processor serves one scan only.
    AssemblyScanner::Register([&baseType](const TypeInfo& type) {
        if (SystemExtensions::DerivesFrom(type, baseType)) {
            availableTypes.push_back(&type);
        }
    });
    AssemblyScanner::Scan([] {
        // Sorting by name puts equal initials next to each other, which DrawLetters relies on to
        // find the start of each group.
        std::ranges::sort(availableTypes, {}, &TypeInfo::Name);
        listReady = true;
    });
}

void CallBuilder::GetTypeUI(Vector2 itemSize, const std::string& name, const FilterKind& kind) {
    if (CheatControls::Button("Select type for " + name, itemSize)) {
        // Below 0 means that no letter is chosen; otherwise this is the index of the first type
        // with the chosen letter.
        menuMainIndex = -1;
        if (!listReady) {
            CollectTypes(*kind.base);
        }
    }
    DrawLetters(itemSize);
    if (menuMainIndex < 0) {
        return;
    }
    const char letter = InitialOf(availableTypes[menuMainIndex]);
    for (const TypeInfo* type : availableTypes) {
        if (InitialOf(type) == letter && CheatControls::Button(type->Name(), itemSize)) {
            buildParameters.push_back({kind.make(*type), type->Name()});
            // Closes the list for the next parameter. The loop goes on undisturbed, because it
            // compares with its own copy of the letter.
            menuMainIndex = -1;
        }
    }
}

void CallBuilder::DrawLetters(Vector2 itemSize) {
    const Gui::Row row;
    for (size_t i = 0; i < availableTypes.size(); ++i) {
        const char letter = InitialOf(availableTypes[i]);
        // With Apple, Axe and Bow, the buttons "A" and "B" appear, for the indices 0 and 2.
        const bool isFirst = i == 0 || InitialOf(availableTypes[i - 1]) != letter;
        if (isFirst && CheatControls::Button(std::string(1, letter), Vector2(itemSize.y))) {
            menuMainIndex = static_cast<int>(i);
        }
    }
}
