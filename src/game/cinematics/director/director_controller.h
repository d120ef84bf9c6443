#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

struct CinematicComposition;

/// The base of the components that play a level's cinematics.
class DirectorController : public QXFComponent {
public:
    using eCinematicToPlay = ::eCinematicToPlay;

    virtual eCinematicToPlay GetCinematicToPlay() const = 0;
    /// The scenes that the level lists for that kind of cinematic; null if it has none.
    virtual const ::CinematicComposition* CinematicComposition(eCinematicToPlay kind) const = 0;
    virtual const ::CinematicComposition* CurrentCinematicComposition() const = 0;

protected:
    Ref<Level> level;
};
