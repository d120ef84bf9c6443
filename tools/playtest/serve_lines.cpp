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

void Serve(Session& session, const Line& line) {
    session.ForgetRecentEvents();
    const double end = Time::RealSinceStart() + line.Number(0, kLongestShiftSeconds);
    while (!session.IsRecent("levelFinished") && !session.IsRecent("challengeFinished")) {
        if (Time::RealSinceStart() >= end || Frame::IsQuitRequested()) {
            if (line.arguments.empty()) {
                throw Failure("the shift does not end");
            }
            return;
        }
        std::ignore = std::ranges::any_of(Chores(), [&](const auto& chore) { return chore.second(session); });
        session.RunSeconds(kReactionSeconds);
    }
}

const bool added = AddVerb("serve [SECONDS]", Serve);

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
