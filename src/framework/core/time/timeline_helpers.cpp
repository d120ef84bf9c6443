/*
 * Looks through the scene's timeline directors, either to return the first one under way or to
 * list them all as debug messages.
 */
#include "framework/core/time/timeline_helpers.h"

#include "engine/timeline/timeline_director.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"

namespace {

bool IsPlaying(const TimelineDirector& director) {
    return director.GetState() == TimelineDirector::State::Playing;
}

}  // namespace

void TimelineHelpers::Describe(Type<TimelineHelpers>& type) {
    AddCheat(type, CheatCategory::InGame, "ShowPlayingDirectors", &ShowPlayingDirectors);
}
REGISTER_TYPE(TimelineHelpers);

Ref<TimelineDirector> TimelineHelpers::PlayingDirector() {
    for (const Ref<TimelineDirector>& director : FindAllOfType<TimelineDirector>()) {
        // A time above 0 catches a director that was paused midway. One that is not playing and
        // still stands at 0 is passed over.
        if (IsPlaying(*director) || director->Time() > 0) {
            return director;
        }
    }
    return {};
}

void TimelineHelpers::ShowPlayingDirectors() {
    for (const Ref<TimelineDirector>& director : FindAllOfType<TimelineDirector>()) {
        // Any state other than `Playing` is labelled "Paused", including that of a director that
        // has not started.
        CheatMessages::Display(Format("{} {} time {}/{}", director->Name(),
                                      IsPlaying(*director) ? "Playing" : "Paused", director->Time(),
                                      director->Duration()));
    }
}
