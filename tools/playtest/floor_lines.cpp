// Whether the shift moved on: its clock, and each guest's place, hearts and timers.
#include "engine/core/type_name.h"
#include "game/characters/states/character_state.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "session.h"

using namespace engine;

namespace {

/// The shift as a text, a line for the clock and one for each guest, so that a change reads in a failure.
std::vector<std::string> Floor() {
    // The clock line always goes in first, so a noted floor is never empty, and ExpectFloor can
    // take an empty one to mean that nothing was noted.
    std::vector<std::string> floor{Format("the clock at {} ms", LevelScheduler::LevelTime())};
    for (const Ref<Customer>& guest : Customer::customers) {
        if (!guest) {
            continue;
        }
        const Vector3 at = guest->GetTransform()->Position();
        const CustomerMood& mood = *guest->mood;
        const std::shared_ptr<CharacterState> state = guest->CurrentState();
        // `state` holds the object while its type is read; typeid of the dereferenced pointer
        // names the state's dynamic class.
        const CharacterState* in = state.get();
        floor.push_back(
            Format("{} at {:.3f}, {:.3f} with {} hearts and {:.4f} of one, mood {} for {} ms, {:.1f} ms "
                   "in {}",
                   guest->Name(), at.x, at.y, mood.GetNumberOfFullHearts(), mood.GetCurrentHeart(),
                   static_cast<int>(mood.GetState()), mood.GetElapsedTime(), guest->GetTimeInCurrentState(),
                   in ? ReadableTypeName(typeid(*in).name()) : "no state"));
    }
    return floor;
}

// The last noted floor, kept between script lines until the next note replaces it; comparing does
// not clear it.
std::vector<std::string>& Marked() {
    static std::vector<std::string> marked;
    return marked;
}

void MarkFloor(Session&, const Line&) {
    Marked() = Floor();
}

// Compares texts, so a change smaller than the printed digits, such as 0.0001 in a position,
// counts as none.
template <bool kChanged>
void ExpectFloor(Session&, const Line&) {
    if (Marked().empty()) {
        throw BadLine("no line has noted the floor");
    }
    const std::vector<std::string> now = Floor();
    if ((now != Marked()) == kChanged) {
        return;
    }
    if (!kChanged) {
        // Lines pair up by index, not by guest: when one leaves, those after move up a place. The
        // longer list sets the count, so arrivals and departures show as "nobody" on one side.
        for (size_t i = 0; i < std::max(now.size(), Marked().size()); ++i) {
            const std::string before = i < Marked().size() ? Marked()[i] : "nobody";
            const std::string after = i < now.size() ? now[i] : "nobody";
            if (before != after) {
                throw Failure(Format("{}, where it was {}", after, before));
            }
        }
    }
    // Only the "changed" form gets here, since differing lists throw in the loop. One is taken off
    // for the clock's line.
    throw Failure(Format("{} guests, all as they were", now.size() - 1));
}

const bool added = AddVerb("note floor", MarkFloor) &&
                   AddVerb("expect floor unchanged", ExpectFloor<false>) &&
                   AddVerb("expect floor changed", ExpectFloor<true>);

}  // namespace
