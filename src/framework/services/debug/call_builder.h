#pragma once

#include "framework/services/debug/cheat_info.h"

/// Asks for a debug command's parameters one after the other, then makes the call. It knows numbers, strings
/// and classes.
class CallBuilder {
    struct FilterKind {
        const TypeInfo* base;
        Value (*make)(const TypeInfo& chosen);
    };

    static bool AddTypeFilter(const TypeInfo& filter, FilterKind kind);

public:
    /// A parameter for which the tester picks a class derived from `T`.
    template <class T>
    struct TypeFilter {
        TypeFilter(const TypeInfo* type = nullptr) : type(type) { static_cast<void>(known); }

        const TypeInfo* type;

    private:
        static Value Make(const TypeInfo& chosen) { return TypeFilter(&chosen); }
        static inline const bool known = AddTypeFilter(TypeOf<TypeFilter>(), {&TypeOf<T>(), &Make});
    };

    explicit CallBuilder(std::shared_ptr<const CheatInfo> toBeCalled) : toBeCalled(std::move(toBeCalled)) {}
    virtual ~CallBuilder() = default;

    /// One drawing pass. True once the call has been made or the picker abandoned.
    bool GatherParametersForCall(Vector2 itemSize);
    bool WasCalled() const { return callParameters.has_value(); }
    void ExecuteAgain() const { toBeCalled->Execute(buildParameters); }
    virtual std::string ToString() const;

    /// The int, float or string that `text` spells; none if it does not, or for another type.
    static std::optional<CheatArgument> Parse(const ValueType& type, const std::string& text);

protected:
    /// Draws the picker of one parameter. True abandons the call.
    virtual bool GetParameterOfType(const ValueType& paramType, Vector2 itemSize, const std::string& name);

    std::vector<CheatArgument> buildParameters;

private:
    /// Draws an entry field. Gives a value when `validate` is set and the text is one.
    using GUIFunc = std::optional<CheatArgument> (CallBuilder::*)(Vector2 itemSize, bool validate);

    static std::map<const TypeInfo*, FilterKind>& FilterKinds();
    static void CollectTypes(const TypeInfo& baseType);

    bool Get(Vector2 itemSize, GUIFunc gui, const std::string& name);
    std::optional<CheatArgument> TextInput(Vector2 itemSize, bool validate);
    std::optional<CheatArgument> IntInput(Vector2 itemSize, bool validate);
    std::optional<CheatArgument> FloatInput(Vector2 itemSize, bool validate);
    void GetTypeUI(Vector2 itemSize, const std::string& name, const FilterKind& kind);
    static void DrawLetters(Vector2 itemSize);

    // The type picker's list is made once, for the first base class asked for.
    static inline std::vector<const TypeInfo*> availableTypes;
    static inline bool listReady = false;
    static inline int menuMainIndex = -1;  ///< The first type with the chosen letter.

    std::optional<std::vector<CheatArgument>> callParameters;
    std::shared_ptr<const CheatInfo> toBeCalled;
    std::string stringParam;
};
