#pragma once

#include <map>

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

namespace engine {
class Timeline;
class TimelineDirector;
class TimelineTrack;
}  // namespace engine

class CinematicsHolder;
class Level;
struct CinematicComposition;
struct TimelineData;
struct navMeshForScene;

/// The base of the components that play a level's cinematics: the timeline's director, the figures loaded for
/// it, the binding of its tracks, the laying out of its scenes and the floors for its walks.
class DirectorController : public QXFComponent {
public:
    using eCinematicToPlay = ::eCinematicToPlay;

    virtual eCinematicToPlay GetCinematicToPlay() const = 0;
    /// Null when there is none.
    virtual TimelineData* GetTimelineData() = 0;
    /// Jumps to two frames before the end, or to just before a line that offers another timeline.
    virtual void SkipCinematic();
    /// The scenes that the level lists for that kind of cinematic; null if it has none.
    virtual const ::CinematicComposition* CinematicComposition(eCinematicToPlay kind) const = 0;
    virtual void ReloadCineNavs() = 0;
    /// Whether there is something to play; gives the director its timeline.
    virtual bool OnCinematicCompositionChanged() = 0;
    virtual const ::CinematicComposition* CurrentCinematicComposition() const = 0;
    virtual std::vector<navMeshForScene> GetNavmeshFor(eCinematicToPlay kind) = 0;

    /// On its own object; added if there is none.
    Ref<TimelineDirector> Director();
    void DestroyDirector();
    /// That of the loaded scenes, found on first use.
    Ref<CinematicsHolder> GetCinematicsHolder();
    Ref<Timeline> GetTimelineAsset();

    /// A copy of the figure under the holder's characters root; far away until a track places it.
    Ref<SceneObject> LoadCharacter(const Ref<SceneObject>& characterTemplate, bool spawnFarAway);
    /// Every figure under the holder's characters root, also those of other directors.
    void ClearLoadedCharacters();
    /// Binds each track of the director's timeline to the scene object that is named like its group.
    void RebindTracks();
    /// Lays the composition's scenes side by side along x, and the playable location at the origin.
    void SpreadLocations();
    void ClearCineNavs();
    void LoadCineNavs(eCinematicToPlay kind);

protected:
    void DestroyLoadedCharacters();

    std::vector<Ref<SceneObject>> loadedCharacters;
    std::map<std::string, Ref<SceneObject>> trackBindings;  ///< By track group, rebuilt at each binding.
    Ref<Level> level;
    bool skipped = false;  ///< Ends the watch of the playhead.

private:
    Ref<SceneObject> FindTrackObject(const std::string& key);
    void BindTrack(TimelineTrack& track, const Ref<SceneObject>& object);

    Ref<TimelineDirector> _director;
    Ref<CinematicsHolder> _cinematicsHolder;
};
