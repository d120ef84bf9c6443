/*
 * Lets a tester choose a command's argument from registered lists of game content, and leaves
 * types without a list to the base picker. It is driven by repeated drawing: the list is fetched
 * into `offered`, a pressed group is remembered for the following passes, and a pressed value is
 * appended to the call's parameters. Taking a value clears both, so the next parameter starts
 * afresh. Labels can also be resolved to arguments directly, without any drawing.
 */
#include "framework/services/debug/vrax_call_builder.h"

#include "engine/data/describe.h"
#include "engine/gui/gui.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_controls.h"
#include "framework/services/debug/cheat_messages.h"

namespace {

/// Gives the choice that was pressed.
std::optional<CheatChoice> DrawColumn(const std::vector<CheatChoice>& choices, Vector2 itemSize) {
    const Gui::Column column;
    std::optional<CheatChoice> pressed;
    for (const CheatChoice& choice : choices) {
        const std::string label =
            choice.color ? StringExtensions::InColor(choice.label, *choice.color) : choice.label;
        if (CheatControls::Button(label, itemSize)) {
            pressed = choice;
        }
    }
    return pressed;
}

}  // namespace

std::map<const ValueType*, CheatContentList>& VRAXCallBuilder::Lists() {
    // Built on first use, because AddList may run from static initialisers in other files, whose
    // order is not fixed.
    static std::map<const ValueType*, CheatContentList> lists;
    return lists;
}

std::optional<CheatArgument> VRAXCallBuilder::FindChoice(const ValueType& type, const std::string& label) {
    const auto list = Lists().find(&type);
    if (list == Lists().end()) {
        return std::nullopt;
    }
    for (const CheatChoice& choice : list->second.choices()) {
        if (choice.label == label && !choice.value.IsEmpty()) {
            return CheatArgument{choice.value, label};
        }
        for (const CheatChoice& member : choice.members) {
            // With a group "Beach" holding "Hut", both "Hut" and "Beach/Hut" match. The first
            // match wins, so the long form tells apart equal labels in different groups.
            if (member.label == label || choice.label + "/" + member.label == label) {
                return CheatArgument{member.value, member.label};
            }
        }
    }
    return std::nullopt;
}

bool VRAXCallBuilder::GetParameterOfType(const ValueType& paramType, Vector2 itemSize,
                                         const std::string& name) {
    const auto found = Lists().find(&paramType);
    if (found == Lists().end()) {
        return CallBuilder::GetParameterOfType(paramType, itemSize, name);
    }
    const CheatContentList& list = found->second;
    // The choices are kept between passes, so a filled list is not asked for again until a value
    // is taken.
    if (offered.empty()) {
        offered = list.choices();
    }
    if (offered.empty() && !list.emptyMessage.empty()) {
        CheatMessages::Display(StringExtensions::InRed(list.emptyMessage));
        return true;
    }
    const Gui::Row row;
    std::optional<CheatChoice> pressed;
    if (!currentGroup || list.groups == CheatContentList::Groups::BesideMembers) {
        pressed = DrawColumn(offered, itemSize);
    }
    // Skipped after a press in the first column, since the second column's empty result would
    // overwrite it.
    if (currentGroup && !pressed) {
        pressed = DrawColumn(currentGroup->members, itemSize);
    }
    if (pressed) {
        // `pressed` is a copy, so it stays valid while Take clears the list and the group it came
        // from.
        Take(*pressed);
    }
    return false;
}

void VRAXCallBuilder::Take(const CheatChoice& choice) {
    if (choice.value.IsEmpty()) {
        currentGroup = choice;
        return;
    }
    buildParameters.push_back({choice.value, choice.label});
    currentGroup.reset();
    offered.clear();
}

void ZQCallBuilder::Describe(Type<ZQCallBuilder>& type) {
    type.Annotate<Factory>([](std::shared_ptr<const CheatInfo> toBeCalled) -> std::shared_ptr<CallBuilder> {
        return std::make_shared<ZQCallBuilder>(std::move(toBeCalled));
    });
}
REGISTER_TYPE(ZQCallBuilder);
