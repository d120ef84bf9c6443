// What checkcontent asks of a line that offers another timeline, such as the tutorial.

#include <set>

#include "engine/data/content_check.h"
#include "game/cinematics/director/cinematics_holder.h"
#include "game/cinematics/tracks/cinematic_dialog_track.h"

namespace {

/// Who a cinematic can count on: the figures that it loads, and whatever its own tracks are bound to.
std::set<std::string> ActorsOf(const TimelineData& data) {
    std::set<std::string> actors;
    for (const Ref<SceneObject>& figure : data.characters) {
        if (figure) {
            actors.insert(figure->Name());
        }
    }
    for (const std::shared_ptr<TimelineTrack>& track : data.asset->Tracks()) {
        actors.insert(track->Group());
    }
    return actors;
}

/// A yes hands the director the offered timeline with the figures that were loaded for this one: every figure
/// that the offered one drives must be among them.
void CheckOfferedActors(const CinematicsHolder& holder, const TimelineData& data) {
    const std::set<std::string> actors = ActorsOf(data);
    for (const std::shared_ptr<TimelineTrack>& track : data.asset->Tracks()) {
        for (const TimelineClip& clip : track->Clips()) {
            const auto line = clip.AssetAs<CinematicDialogClip>();
            if (!line || !line->timelineAsset) {
                continue;
            }
            for (const std::shared_ptr<TimelineTrack>& offered : line->timelineAsset->Tracks()) {
                if (dynamic_cast<const CharacterTrack*>(offered.get()) &&
                    !actors.contains(offered->Group())) {
                    ContentCheck::Report(holder, Format("{} offers {}, whose figure {} is not loaded with {}",
                                                        data.asset->Name(), line->timelineAsset->Name(),
                                                        offered->Group(), data.asset->Name()));
                }
            }
        }
    }
}

void CheckOffers(Object& object) {
    auto* holder = dynamic_cast<CinematicsHolder*>(&object);
    if (!holder) {
        return;
    }
    for (const eCinematicToPlay kind : {eCinematicToPlay::intro, eCinematicToPlay::outro}) {
        if (const TimelineData* data = holder->GetDataFor(kind); data && data->asset) {
            CheckOfferedActors(*holder, *data);
        }
    }
}

const bool added = ContentCheck::AddForEach(CheckOffers);

}  // namespace
