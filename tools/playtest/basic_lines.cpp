/*
 * Adds the general verbs of a playtest: waiting, and checking saved values and logged errors. A
 * check that does not hold throws a Failure with the reason.
 */
#include "engine/device/preferences.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

void RunFor(Session& session, const Line& line) {
    session.RunSeconds(line.Number(0));
}

template <bool kVisible>
void UntilSeen(Session& session, const Line& line) {
    // For kVisible true, the wait ends when the list is not empty; for false, when it is empty.
    // SECONDS may be left out, and the session's default timeout then applies.
    session.RunUntil([&] { return VisibleObjects(line.arguments[0]).empty() != kVisible; },
                     line.Number(1, Session::kDefaultTimeout));
    session.ForgetRecentEvents();
}

void ExpectSaved(Session&, const Line& line) {
    // A key with no value reads as "(none)", so a line can also expect that nothing was saved.
    const std::string saved = Preferences::Show(line.arguments[0]).value_or("(none)");
    if (saved != line.arguments[1]) {
        throw Failure(Format("it is '{}'", saved));
    }
}

void ExpectError(Session& session, const Line& line) {
    if (!session.ClaimErrors(line.arguments[0])) {
        throw Failure("no such error was logged");
    }
}

const bool added =
    AddVerb("wait SECONDS", RunFor) && AddVerb("until visible TARGET [SECONDS]", UntilSeen<true>) &&
    AddVerb("until gone TARGET [SECONDS]", UntilSeen<false>) &&
    AddVerb("expect saved KEY VALUE", ExpectSaved) && AddVerb("expect error TEXT", ExpectError);

}  // namespace
