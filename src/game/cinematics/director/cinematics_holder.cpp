#include "game/cinematics/director/cinematics_holder.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/timeline/timeline.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/cinematics/tracks/cinematic_dialog_track.h"

void TimelineData::Describe(Type<TimelineData>& type) {
    type.Field("displayBlackBars", &TimelineData::displayBlackBars);
    type.Field("asset", &TimelineData::asset);
    type.Field("characters", &TimelineData::characters);
    type.Field("navMeshPoints", &TimelineData::navMeshPoints);
}
REGISTER_TYPE(TimelineData);

void CinematicsHolder::Describe(Type<CinematicsHolder>& type) {
    type.Field("_IntroAsset", &CinematicsHolder::_IntroAsset);
    type.Field("_OutroAsset", &CinematicsHolder::_OutroAsset);
    type.Field("introData", &CinematicsHolder::introData);
    type.Field("outroData", &CinematicsHolder::outroData);
    type.Field("_charactersRoot", &CinematicsHolder::_charactersRoot);
}
REGISTER_TYPE(CinematicsHolder);
REGISTER_TYPE(CinematicWaypointHolder);

TimelineData& CinematicsHolder::Intro() {
    if (!introData) {
        introData = std::make_shared<TimelineData>(TimelineData{.asset = _IntroAsset});
    }
    return *introData;
}

TimelineData& CinematicsHolder::Outro() {
    if (!outroData) {
        outroData = std::make_shared<TimelineData>(TimelineData{.asset = _OutroAsset});
    }
    return *outroData;
}

TimelineData* CinematicsHolder::RecordOf(eCinematicToPlay kind, const char* warning) {
    switch (kind) {
        case eCinematicToPlay::intro:
            return &Intro();
        case eCinematicToPlay::outro:
            return &Outro();
        case eCinematicToPlay::none:
            if (warning) {
                LogWarning(warning);
            }
            return nullptr;
        default:
            throw std::out_of_range("A level's cinematics holder has no story to tell");
    }
}

TimelineData* CinematicsHolder::GetDataFor(eCinematicToPlay kind) {
    return RecordOf(kind, "Trying to load a cinematic that is neither an intro nor an outro");
}

Ref<Timeline> CinematicsHolder::GetTimelineAssetFor(eCinematicToPlay kind) {
    const TimelineData* data = GetDataFor(kind);
    return data ? data->asset : nullptr;
}

void CinematicsHolder::SetTimelineAssetFor(eCinematicToPlay kind, Ref<Timeline> asset) {
    if (TimelineData* data =
            RecordOf(kind, "Trying to set a cinematic that is neither an intro nor an outro")) {
        data->asset = std::move(asset);
    }
}

std::vector<Ref<SceneObject>> CinematicsHolder::GetCharactersFor(eCinematicToPlay kind) {
    const TimelineData* data = RecordOf(kind, nullptr);
    return data ? data->characters : std::vector<Ref<SceneObject>>{};
}

std::vector<navMeshForScene> CinematicsHolder::GetNavmeshFor(eCinematicToPlay kind) {
    const TimelineData* data = RecordOf(kind, nullptr);
    return data ? data->navMeshPoints : std::vector<navMeshForScene>{};
}

bool CinematicsHolder::NeedsBlackBars(eCinematicToPlay kind) {
    if (kind != eCinematicToPlay::intro && kind != eCinematicToPlay::outro) {
        return false;
    }
    return RecordOf(kind, nullptr)->displayBlackBars;
}

Ref<Transform> CinematicsHolder::charactersRoot() {
    if (!_charactersRoot) {
        _charactersRoot = SceneObject::Create("CharactersRoot");
        _charactersRoot->GetTransform()->SetParent(GetTransform(), Keep::World);
    }
    return _charactersRoot->GetTransform();
}

void CinematicWaypointHolder::Clear() {
    TransformExtensions::DestroyAllChildren(GetTransform());
}

void CinematicWaypointHolder::LoadNavMeshTemplate(const Ref<SceneObject>& navMeshTemplate) {
    const Ref<SceneObject> copy = Instantiate(navMeshTemplate, GetTransform());
    copy->SetName(navMeshTemplate->Name());
    copy->GetTransform()->SetLocalPosition({});
}

void CinematicsHolder::SanityCheck() {
    if (introData || _IntroAsset) {
        CheckTimeline("intro", introData ? introData->asset : _IntroAsset);
    }
    if (outroData || _OutroAsset) {
        CheckTimeline("outro", outroData ? outroData->asset : _OutroAsset);
    }
}

void CinematicsHolder::CheckTimeline(const char* kind, const Ref<Timeline>& timeline) {
    constexpr int kFramesBeforeTheEnd = 2;  // Where a skip lands.
    if (!timeline || timeline->Duration() <= 0) {
        ContentCheck::Report(*this, Format("its {} has no timeline, or one that lasts no time", kind));
        return;
    }
    const double lastFrames = timeline->Duration() - kFramesBeforeTheEnd / timeline->FrameRate();
    for (const std::shared_ptr<TimelineTrack>& track : timeline->Tracks()) {
        for (const TimelineClip& clip : track->Clips()) {
            if (clip.start <= 0 && clip.AssetAs<CinematicDialogClip>()) {
                ContentCheck::Report(
                    *this, Format("a line of its {} starts at once, on track {}", kind, track->Name()));
            }
            if (clip.start > lastFrames) {
                ContentCheck::Report(
                    *this, Format("a clip of its {} starts in the last two frames, on track {}", kind,
                                  track->Name()));
            }
        }
    }
}
