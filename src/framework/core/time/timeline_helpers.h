#pragma once

#include "framework/core/prelude.h"

namespace engine {
class TimelineDirector;
}

/// Finds the timelines that are under way.
class TimelineHelpers {
public:
    static void Describe(Type<TimelineHelpers>& type);

    /// The first that is playing, or paused after its start; empty if there is none.
    static Ref<TimelineDirector> PlayingDirector();
    static void ShowPlayingDirectors();
};
