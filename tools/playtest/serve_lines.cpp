#include "engine/core/random.h"
#include "engine/scene/frame.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/floor/hero/hero.h"
#include "hitboxes.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"

namespace {

constexpr float kLongestShiftSeconds = 900;

/// The kinds of player that `serve like` plays, for measuring a day's stars. Each one's reactions are
/// seconds of the level clock: a pause in the game stops that clock, so a player who pauses to think is one
/// who reacts at once.
const std::map<std::string, PlayerKind, std::less<>>& Kinds() {
    static const std::map<std::string, PlayerKind, std::less<>> kinds{
        {"good", {}},
        // Lets guests queue to pay together, for the combo, until one of them starts to sulk.
        {"batcher2", {.checkoutBatch = 2}},
        {"batcher3", {.checkoutBatch = 3}},
        {"batcher4", {.checkoutBatch = 4}},
        // Looks up every few seconds and does one thing.
        {"careless", {.lookSeconds = 3, .actSeconds = {3, 3}}},
        // Reads what the tips say, then looks for where to tap.
        {"newcomer", {.lookSeconds = 1, .actSeconds = {2, 4}}},
        // Plays for the first time and looks for every tap on its own, and one tap in five lands beside what
        // it meant (the top of a table rather than its chair, the front of the desk) and is made again.
        {"firsttime", {.lookSeconds = 1, .actSeconds = {1, 1}, .tapSeconds = {2, 4}, .missShare = 0.2f}},
    };
    return kinds;
}

RandomSource& Dice() {
    static RandomSource dice;
    return dice;
}

PlayerKind& Player() {
    static PlayerKind player;
    return player;
}

std::multimap<int, Chore>& Chores() {
    static std::multimap<int, Chore> chores;
    return chores;
}

bool FloorTakesTaps() {
    return PointerManager::Exists() && !PointerManager::Instance()->IsBlocked();
}

}  // namespace

bool ServeWhile(Session& session, double seconds, const std::function<bool()>& stop) {
    session.ForgetRecentEvents();
    const double end = Time::RealSinceStart() + seconds;
    while (!session.IsRecent("levelFinished") && !session.IsRecent("challengeFinished") && !stop()) {
        if (Time::RealSinceStart() >= end || Frame::IsQuitRequested()) {
            return false;
        }
        const bool acted =
            std::ranges::any_of(Chores(), [&](const auto& chore) { return chore.second(session); });
        // Whatever kind of player it is, the taps of one gesture follow each other.
        session.RunSeconds(GestureIsOpen() ? PlayerKind().lookSeconds
                           : acted         ? Player().ActSeconds()
                                           : Player().lookSeconds);
    }
    return true;
}

namespace {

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

/// Plays as another kind of player; `serve` on its own plays as a good one again.
void ServeLike(Session& session, const Line& line) {
    const auto kind = Kinds().find(line.arguments[0]);
    if (kind == Kinds().end()) {
        std::string names;
        for (const auto& [name, unused] : Kinds()) {
            names += " " + name;
        }
        throw BadLine(Format("no player '{}'; there are{}", line.arguments[0], names));
    }
    Player() = kind->second;
    // Its own dice, from a copy of the game's, so that the game's draws stay as they were.
    Dice().Seed(RandomSource(Random()).Bits());
    const bool ended = ServeWhile(session, line.Number(1, kLongestShiftSeconds), [] { return false; });
    Player() = {};
    if (!ended && line.arguments.size() < 2) {
        throw Failure("the shift does not end");
    }
}

// The longer forms first: verbs are matched in this order.
const bool added = AddVerb("serve until EVENT [SECONDS]", ServeUntil) &&
                   AddVerb("serve like KIND [SECONDS]", ServeLike) && AddVerb("serve [SECONDS]", Serve);

}  // namespace

float PlayerKind::ActSeconds() const {
    return actSeconds[0] == actSeconds[1] ? actSeconds[0] : Dice().Range(actSeconds[0], actSeconds[1]);
}

int CheckoutBatch() {
    return Player().checkoutBatch;
}

bool AddChore(int rank, Chore chore) {
    Chores().emplace(rank, chore);
    return true;
}

bool TapHitbox(Session& session, const Ref<SceneElement>& element) {
    const PlayerKind& player = Player();
    if (player.tapSeconds[1] > 0 && FloorTakesTaps()) {
        do {
            session.RunSeconds(Dice().Range(player.tapSeconds[0], player.tapSeconds[1]));
        } while (Dice().Value() < player.missShare);
    }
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
