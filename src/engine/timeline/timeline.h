#pragma once

#include "engine/data/asset.h"
#include "engine/timeline/timeline_behaviour.h"

namespace engine {

/// What a clip does: its kind, and the settings that content gave it.
class ClipAsset : public Tracked {
public:
    /// A fresh behaviour for each playing, usually a copy of the template.
    virtual std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) = 0;
    /// The behaviour that takes those of a clip's fields in content that the asset itself does not have.
    virtual TimelineBehaviour* Template() { return nullptr; }
    /// Seconds, for a clip that gives none.
    virtual double DefaultDuration() const { return 1; }
};

/// An asset's place on a track. Times are in seconds.
struct TimelineClip {
    double End() const { return start + duration; }
    /// The clip's own time at a time of the timeline.
    double LocalTime(double time) const { return time - start + clipIn; }
    /// For a time from its start to its end.
    float WeightAt(double time) const;
    /// Null if the asset is of another kind.
    template <class T>
    std::shared_ptr<T> AssetAs() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

    double start = 0;
    double duration = 0;
    /// Where two clips overlap, the overlap is the first one's ease-out and the second one's ease-in.
    double easeIn = 0;
    double easeOut = 0;
    double clipIn = 0;  ///< Its own time at its start.
    std::shared_ptr<ClipAsset> asset;
};

/// A row of clips of one kind. A new kind of track is a registered subclass.
class TimelineTrack : public Tracked {
public:
    /// Its class's name, unless content gives one.
    const std::string& Name() const { return trackName; }
    /// The name of the scene object that it is meant for.
    const std::string& Group() const { return trackGroup; }
    /// In the order of their starts.
    const std::vector<TimelineClip>& Clips() const { return trackClips; }

    /// The registered kind of `ClipAsset` that it holds.
    virtual const TypeInfo& ClipType() const = 0;
    /// The class of what it drives; null if it needs no binding.
    virtual const TypeInfo* BindingType() const { return nullptr; }
    /// Called for each playing, before the behaviours of its clips are made.
    virtual std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director);

    void ReadFrom(const Node& node, Reader& reader);

private:
    void BlendOverlaps();

    std::string trackName;
    std::string trackGroup;
    std::vector<TimelineClip> trackClips;
};

/// Tracks of clips on one time line. A `TimelineDirector` plays it.
class Timeline : public Asset {
public:
    /// Seconds.
    double Duration() const { return duration; }
    double FrameRate() const { return frameRate; }
    const std::vector<std::shared_ptr<TimelineTrack>>& Tracks() const { return tracks; }

protected:
    void ReadFrom(const Node& node, Reader& reader) override;
    /// The copy shares the tracks.
    void CopyFrom(const Asset& source, Copier& copier) override;

private:
    void ReadTrack(const Node& node, Reader& reader);

    double duration = 0;
    double frameRate = 30;
    std::vector<std::shared_ptr<TimelineTrack>> tracks;
};

}  // namespace engine
