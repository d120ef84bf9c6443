/*
 * Runs a debug command from a playtest line. The first word picks the command, and its parameter
 * list decides how each later word is read. Frames are run after the command has executed.
 */
#include "framework/services/debug/cheat_settings.h"
#include "framework/services/debug/vrax_call_builder.h"
#include "session.h"

namespace {

CheatArgument ReadArgument(const MethodInfo::Parameter& parameter, const std::string& word) {
    // Parsing comes first, so a word that reads as a plain value is never looked up among the
    // listed choices.
    if (const auto typed = CallBuilder::Parse(*parameter.type, word)) {
        return *typed;
    }
    if (const auto listed = VRAXCallBuilder::FindChoice(*parameter.type, word)) {
        return *listed;
    }
    throw Failure(Format("'{}' is no {}", word, parameter.type->Name()));
}

/// Works for any profile. Content is named by its label in the picker, or by "group/label".
void Debug(Session& session, const Line& line) {
    const auto command = CheatSettings::FindCheat(line.arguments[0]);
    if (!command) {
        throw BadLine("there is no such debug command");
    }
    const std::vector<MethodInfo::Parameter>& parameters = command->method.parameters;
    // The command's own name is argument 0, so two parameters need three words.
    if (line.arguments.size() != parameters.size() + 1) {
        throw BadLine(Format("the command takes {} arguments", parameters.size()));
    }
    std::vector<CheatArgument> arguments;
    for (size_t i = 0; i < parameters.size(); ++i) {
        arguments.push_back(ReadArgument(parameters[i], line.arguments[i + 1]));
    }
    // Cleared before the command runs, so that events it raises still count as recent for a later
    // wait.
    session.ForgetRecentEvents();
    Guarded(nullptr, command->ToString(arguments), [&] { command->Execute(arguments); });
    session.RunFrames();
}

const bool added = AddVerb("debug COMMAND [ARG]...", Debug);

}  // namespace
