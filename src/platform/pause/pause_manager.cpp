/*
 * Stores the pause flag and sets the time scale before raising the event, so listeners find both
 * already changed.
 */
#include "platform/pause/pause_manager.h"

#include "framework/core/events/game_event_system.h"
#include "framework/core/time/time_scale.h"

void PauseManager::SetIsPaused(bool value) {
    if (value == paused) {
        return;
    }
    paused = value;
    if (value) {
        TimeScale::Pause();
    } else {
        TimeScale::Play();
    }
    GameEventSystem::Events().pauseChanged.Invoke(value);
}
