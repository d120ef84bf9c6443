#include "engine/scene/frame.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/floor/hero/hero.h"
#include "hitboxes.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"

namespace {

constexpr float kReactionSeconds = 0.2f;
constexpr float kLongestShiftSeconds = 900;

std::multimap<int, Chore>& Chores() {
    static std::multimap<int, Chore> chores;
    return chores;
}

bool FloorTakesTaps() {
    return PointerManager::Exists() && !PointerManager::Instance()->IsBlocked();
}

/// Plays until the shift ends or `stop` holds; false if the time ran out first.
bool ServeWhile(Session& session, double seconds, const std::function<bool()>& stop) {
    session.ForgetRecentEvents();
    const double end = Time::RealSinceStart() + seconds;
    while (!session.IsRecent("levelFinished") && !session.IsRecent("challengeFinished") && !stop()) {
        if (Time::RealSinceStart() >= end || Frame::IsQuitRequested()) {
            return false;
        }
        std::ignore = std::ranges::any_of(Chores(), [&](const auto& chore) { return chore.second(session); });
        session.RunSeconds(kReactionSeconds);
    }
    return true;
}

void Serve(Session& session, const Line& line) {
    if (!ServeWhile(session, line.Number(0, kLongestShiftSeconds), [] { return false; }) &&
        line.arguments.empty()) {
        throw Failure("the shift does not end");
    }
}

/// Hands the game back to the script as soon as the event is raised, before any chore answers it.
void ServeUntil(Session& session, const Line& line) {
    const std::string& event = line.arguments[0];
    if (!ServeWhile(session, line.Number(1, kLongestShiftSeconds), [&] { return session.IsRecent(event); }) ||
        !session.IsRecent(event)) {
        throw Failure(Format("{} was not raised", event));
    }
}

// The longer form first: verbs are matched in this order.
const bool added = AddVerb("serve until EVENT [SECONDS]", ServeUntil) && AddVerb("serve [SECONDS]", Serve);

}  // namespace

bool AddChore(int rank, Chore chore) {
    Chores().emplace(rank, chore);
    return true;
}

bool TapHitbox(Session& session, const Ref<SceneElement>& element) {
    const auto point =
        element && FloorTakesTaps() ? TapPointOf(element->FindInChildren<Pointable>()) : std::nullopt;
    if (point) {
        TapAt(session, *point);
    }
    return point.has_value();
}

bool HeroIsFree() {
    return FloorTakesTaps() && Hero::Instance() && Hero::Instance()->StateQueueCount() == 0;
}
