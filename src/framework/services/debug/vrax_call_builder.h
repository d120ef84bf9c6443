#pragma once

#include "framework/services/debug/call_builder.h"

/// A button of a content list: a value, or a group (a location, a minigame) that leads to more buttons.
struct CheatChoice {
    /// A button for each asset or template, labelled with its name.
    template <class T>
    static std::vector<CheatChoice> Named(const std::vector<Ref<T>>& things) {
        std::vector<CheatChoice> choices;
        for (const Ref<T>& thing : things) {
            if (thing) {
                choices.push_back({thing->Name(), thing});
            }
        }
        return choices;
    }

    std::string label;
    Value value;  ///< Empty for a group.
    std::vector<CheatChoice> members;
    std::optional<Color> color;
};

/// How a tester picks one kind of the game's content.
struct CheatContentList {
    enum class Groups { BesideMembers, BeforeMembers };

    /// Asked once, when the picker gets to the parameter.
    std::vector<CheatChoice> (*choices)();
    /// Whether the groups stay in a column of their own once one is chosen.
    Groups groups = Groups::BesideMembers;
    /// With this, an empty list shows it in red and abandons the call.
    std::string emptyMessage;
};

/// The picker that also offers the game's content. The framework cannot see that content, so each class that
/// commands take as a parameter brings its list:
///
///     const bool listed = VRAXCallBuilder::AddList<Ref<Luggage>>({[] { return CheatChoice::Named(All());
///     }});
class VRAXCallBuilder : public CallBuilder {
public:
    /// The annotation by which the menu makes a derived picker.
    using Factory = std::shared_ptr<CallBuilder> (*)(std::shared_ptr<const CheatInfo> toBeCalled);

    using CallBuilder::CallBuilder;

    /// For parameters of exactly that type. Returns true, so that it can initialise a static.
    template <class Parameter>
    static bool AddList(CheatContentList list) {
        return Lists().emplace(&ValueTypeOf<Parameter>(), std::move(list)).second;
    }

    /// The choice of the type's list that has this label, or "group/label".
    static std::optional<CheatArgument> FindChoice(const ValueType& type, const std::string& label);

protected:
    bool GetParameterOfType(const ValueType& paramType, Vector2 itemSize, const std::string& name) override;

private:
    static std::map<const ValueType*, CheatContentList>& Lists();
    void Take(const CheatChoice& choice);

    std::vector<CheatChoice> offered;
    std::optional<CheatChoice> currentGroup;
};

/// This game's picker.
class ZQCallBuilder : public VRAXCallBuilder {
public:
    static void Describe(Type<ZQCallBuilder>& type);

    using VRAXCallBuilder::VRAXCallBuilder;
};
