// Whether a text that counts, such as a result's score, stands still while the game is held.

#include "engine/ui/label.h"
#include "framework/core/time/time_scale.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

std::map<std::string, std::string>& Noted() {
    static auto* noted = new std::map<std::string, std::string>;
    return *noted;
}

std::string ShownTextOf(const std::string& target) {
    const std::vector<Ref<SceneObject>> found = VisibleObjects(target);
    const Ref<Label> label = found.size() == 1 ? found[0]->FindInChildren<Label>() : nullptr;
    if (!label) {
        throw Failure(Format("'{}' must name one text on screen", target));
    }
    return label->ShownText();
}

void NoteText(Session&, const Line& line) {
    Noted()[line.arguments[0]] = ShownTextOf(line.arguments[0]);
}

/// The target shows the text that it showed when noted, or another one with `changed`.
template <bool kChanged>
void ExpectTextSinceNoted(Session&, const Line& line) {
    const auto noted = Noted().find(line.arguments[0]);
    if (noted == Noted().end()) {
        throw BadLine("no line has noted it");
    }
    if (const std::string now = ShownTextOf(line.arguments[0]); (now != noted->second) != kChanged) {
        throw Failure(Format("it shows '{}', and showed '{}'", now, noted->second));
    }
}

/// Holds the game's time for SECONDS, as a dialog that opens over whatever screen is up does.
void Hold(Session& session, const Line& line) {
    TimeScale::Hold hold;
    hold.Take();
    session.RunSeconds(line.Number(0));
    hold.Release();
}

const bool added = AddVerb("note text TARGET", NoteText) && AddVerb("hold SECONDS", Hold) &&
                   AddVerb("expect same text TARGET", ExpectTextSinceNoted<false>) &&
                   AddVerb("expect new text TARGET", ExpectTextSinceNoted<true>);

}  // namespace
