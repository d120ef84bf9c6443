// How busy the floor is when a tip opens over it: a tip is read best over a floor that has few guests to
// watch.

#include "engine/scene/frame.h"
#include "game/floor/customers/customer.h"
#include "game/guidance/tips/tip.h"
#include "session.h"

namespace {

struct Opening {
    std::string tip;
    int guests = 0;
};

struct TipWatch {
    bool on = false;
    std::vector<Ref<Tip>> open;  ///< Seen in the frame before.
    std::vector<Opening> openings;
};

TipWatch& Watched() {
    static TipWatch watch;
    return watch;
}

void LookAtTheTips() {
    TipWatch& watch = Watched();
    if (!watch.on) {
        return;
    }
    std::vector<Ref<Tip>> open = FindAllOfType<Tip>();
    for (const Ref<Tip>& tip : open) {
        if (std::ranges::find(watch.open, tip) == watch.open.end()) {
            watch.openings.push_back({tip->definition ? tip->definition->Name() : std::string("a new item"),
                                      static_cast<int>(Customer::customers.size())});
        }
    }
    watch.open = std::move(open);
}

void WatchTips(Session& /*session*/, const Line& /*line*/) {
    Watched() = {.on = true};
}

/// Every tip that opened since `watch tips` did so with no more than N guests on the floor.
void ExpectTipsOverFewGuests(Session& /*session*/, const Line& line) {
    const TipWatch& watch = Watched();
    const int most = RoundToInt(line.Number(0));
    if (watch.openings.empty()) {
        throw Failure("no tip opened");
    }
    std::string busy;
    for (const Opening& opening : watch.openings) {
        if (opening.guests > most) {
            busy += Format(" {} over {} guests;", opening.tip, opening.guests);
        }
    }
    if (!busy.empty()) {
        throw Failure(Format("tips opened over more than {} guests:{}", most, busy));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1002, LookAtTheTips) && AddVerb("watch tips", WatchTips) &&
                   AddVerb("expect tips over few guests N", ExpectTipsOverFewGuests);

}  // namespace
