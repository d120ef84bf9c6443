#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"
#include "game/flow/levels/composition.h"

namespace engine {
class Timeline;
}

/// One cinematic of a level: the timeline, the figures that it needs and the floors for their walks.
struct TimelineData {
    static void Describe(Type<TimelineData>& type);

    bool displayBlackBars = false;  ///< Framed to the cinematic picture on narrower screens.
    Ref<Timeline> asset;
    std::vector<Ref<SceneObject>> characters;  ///< Templates, created in this order.
    std::vector<navMeshForScene> navMeshPoints;
};

/// The cinematics of a level, in one of its scenes, for the director.
class CinematicsHolder : public QXFComponent {
public:
    static void Describe(Type<CinematicsHolder>& type);

    TimelineData& Intro();
    TimelineData& Outro();
    /// Null, with a warning, for none; throws for a story, which its objective tells.
    TimelineData* GetDataFor(eCinematicToPlay kind);
    Ref<Timeline> GetTimelineAssetFor(eCinematicToPlay kind);
    void SetTimelineAssetFor(eCinematicToPlay kind, Ref<Timeline> asset);
    std::vector<Ref<SceneObject>> GetCharactersFor(eCinematicToPlay kind);
    std::vector<navMeshForScene> GetNavmeshFor(eCinematicToPlay kind);
    bool NeedsBlackBars(eCinematicToPlay kind);
    /// Where the cinematic's figures are created: made under the holder when the scene gives none.
    Ref<Transform> charactersRoot();
    /// Whether the scene gives it an outro to play.
    bool HasOutro() const { return (outroData && outroData->asset) || _OutroAsset; }

protected:
    /// The rules for authors: each timeline it is given is there and lasts, no line or interactive clip
    /// starts at once, and nothing starts in the last two frames, where a skip lands.
    void SanityCheck() override;

private:
    void CheckTimeline(const char* kind, const Ref<Timeline>& timeline);

    /// The record of an intro or outro; throws for a story.
    TimelineData* RecordOf(eCinematicToPlay kind, const char* warning);

    Ref<Timeline> _IntroAsset;
    Ref<Timeline> _OutroAsset;
    std::shared_ptr<TimelineData> introData;  ///< Null until the scene gives one or it is first asked.
    std::shared_ptr<TimelineData> outroData;
    Ref<SceneObject> _charactersRoot;
};

/// The root under which the director copies a cinematic's walking floors, in a scene's "CINE_NAV" object.
class CinematicWaypointHolder : public QXFComponent {
public:
    void Clear();
    void LoadNavMeshTemplate(const Ref<SceneObject>& navMeshTemplate);
};
