#pragma once

#include "engine/timeline/timeline.h"
#include "engine/timeline/timeline_director.h"

/// A director of its own, in the room of `Room`, that plays one track of a timeline that the test writes,
/// bound to what the test gives.
template <class Room>
class TrackStage : public Room {
protected:
    void Play(const std::string& track, const Ref<Object>& bound, double duration = 4) {
        const std::string name = Format("stage/t{}", ++count);
        this->WriteContent(
            name + ".asset.json",
            Format(R"({{"$class": "Timeline", "duration": {}, "tracks": [{}]}})", duration, track));
        const Ref<Timeline> timeline = Assets::Load<Timeline>(name);
        stage->SetTimeline(timeline);
        stage->SetBinding(*timeline->Tracks().at(0), bound);
        stage->Play();
    }
    void PlayAt(double time) {
        stage->SetTime(time);
        Room::RunFrames();
    }

    Ref<TimelineDirector> stage = SceneObject::Create("Stage")->Add<TimelineDirector>();

private:
    int count = 0;
};
