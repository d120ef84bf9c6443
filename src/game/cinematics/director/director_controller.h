#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

namespace engine {
class TimelineDirector;
}

struct CinematicComposition;

/// The base of the components that play a level's cinematics.
class DirectorController : public QXFComponent {
public:
    using eCinematicToPlay = ::eCinematicToPlay;

    virtual eCinematicToPlay GetCinematicToPlay() const = 0;
    /// The scenes that the level lists for that kind of cinematic; null if it has none.
    virtual const ::CinematicComposition* CinematicComposition(eCinematicToPlay kind) const = 0;
    virtual const ::CinematicComposition* CurrentCinematicComposition() const = 0;

    /// On its own object; added if there is none.
    Ref<TimelineDirector> Director();
    /// Binds each track of the director's timeline to the scene object that is named like its group.
    void RebindTracks();

protected:
    Ref<Level> level;
};
