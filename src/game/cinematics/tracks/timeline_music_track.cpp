/*
 * Starts a clip's music through the music manager when the clip becomes active, and stops it at
 * the clip's end or on a skip. Two flags that are never cleared limit each behaviour to one start
 * and one stop at the clip's end.
 */
#include "game/cinematics/tracks/timeline_music_track.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/music_manager.h"

void TimelineMusicBehaviour::Describe(Type<TimelineMusicBehaviour>& type) {
    type.Field("music", &TimelineMusicBehaviour::music);
    type.Field("crossFade", &TimelineMusicBehaviour::crossFade);
    type.Field("keepPlayingAfterClip", &TimelineMusicBehaviour::keepPlayingAfterClip);
}
REGISTER_TYPE(TimelineMusicBehaviour);
REGISTER_TYPE(TimelineMusicClip);
REGISTER_TYPE(TimelineMusicTrack);

std::shared_ptr<TimelineBehaviour> TimelineMusicClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    // A fresh behaviour starts with both flags false. A new setting has to be copied here as well
    // as described above.
    auto made = std::make_shared<TimelineMusicBehaviour>();
    made->music = settings.music;
    made->crossFade = settings.crossFade;
    made->keepPlayingAfterClip = settings.keepPlayingAfterClip;
    return made;
}

const TypeInfo& TimelineMusicTrack::ClipType() const {
    return TypeOf<TimelineMusicClip>();
}

void TimelineMusicBehaviour::OnCreated() {
    GameEventSystem::Events().cinematicSkipped.AddListener(
        {this, &TimelineMusicBehaviour::OnCinematicSkipped}, this);
}

void TimelineMusicBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TimelineMusicBehaviour::OnClipActive(const TimelineFrame& /*frame*/) {
    // The flag is set before the manager is looked up, so without a manager the start is not tried
    // again.
    if (!std::exchange(playing, true)) {
        if (const Ref<MusicManager> manager = MusicManager::Instance()) {
            manager->Play(music, crossFade);
        }
    }
}

void TimelineMusicBehaviour::OnClipInactive(const TimelineFrame& frame) {
    // Inactive calls can come before the clip has started, again after it has ended, or while it
    // still has weight; none of these may stop the music.
    if (keepPlayingAfterClip || !playing || played || frame.weight > 0) {
        return;
    }
    played = true;
    if (const Ref<MusicManager> manager = MusicManager::Instance()) {
        manager->Stop(false);
    }
}

void TimelineMusicBehaviour::OnCinematicSkipped() {
    // The setting to keep playing is not consulted: a skip also stops music meant to outlast its
    // clip.
    if (playing) {
        if (const Ref<MusicManager> manager = MusicManager::Instance()) {
            manager->Stop(static_cast<bool>(music));
        }
    }
}
