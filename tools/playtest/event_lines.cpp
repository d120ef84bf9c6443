/*
 * Lets a playtest wait for an event or check how often it was raised. Set-up puts a listener on
 * each event that notes its raises in the session, and both verbs ask the session.
 */
#include "framework/core/events/event_holder_helper.h"
#include "session.h"

namespace {

const std::string& EventName(const Line& line) {
    // An unknown name is refused here, before a wait could run on to its timeout.
    if (!EventHolderHelper::GetEventFieldInfo(line.arguments[0])) {
        throw BadLine(Format("there is no event '{}'", line.arguments[0]));
    }
    return line.arguments[0];
}

void UntilEvent(Session& session, const Line& line) {
    const std::string& name = EventName(line);
    session.RunUntil([&] { return session.IsRecent(name); }, line.Number(1, Session::kDefaultTimeout));
    // The wait uses the event up: a second wait for it needs a new raise.
    session.ForgetRecentEvents();
}

void ExpectCount(Session& session, const Line& line) {
    const int count = session.EventCount(EventName(line));
    if (static_cast<float>(count) != line.Number(1)) {
        throw Failure(Format("it was raised {} times", count));
    }
}

/// Being the first listener of each event, the session hears nested raises in the order in which they begin.
void HearEveryEvent(Session& session) {
    for (const auto& [name, event] : EventHolderHelper::EventInfos()) {
        event->Observe({&session, [&session, name] { session.NoteEvent(name); }});
    }
}

const bool added = Session::AddSetUp(HearEveryEvent) && AddVerb("until event NAME [SECONDS]", UntilEvent) &&
                   AddVerb("expect count EVENT N", ExpectCount);

}  // namespace
