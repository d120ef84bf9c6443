#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/core/prelude.h"

/// A list that scrolls down by itself, and yields to the player's finger.
class AutoScrollRect : public ScrollView {
public:
    static void Describe(Type<AutoScrollRect>& type);

    /// Ends when the list has rested at its end.
    Routine DoScroll();
    /// Keeps the speed that a flick gave it.
    void SetNormalizedPosition(float value, int axis) override;

private:
    float scrollSpeed = 0.1f;           ///< At most, in lengths of the list a second.
    float scrollAcceleration = 0.001f;  ///< Gained each second.
    int delayBeforeScroll = 3000;       ///< Milliseconds of real time.
    int restartScrollDelay = 1000;      ///< Milliseconds of real time, after a drag onward.
    int delayBeforeClose = 2000;        ///< Milliseconds of scaled time.
};
