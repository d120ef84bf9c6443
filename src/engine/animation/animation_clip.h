#pragma once

#include "engine/data/asset.h"

namespace engine {

class ClipChannel;
class SceneObject;

/// Properties over time, and events that call methods by name.
class AnimationClip : public Asset {
public:
    /// The stretch of a clip that was played in one step. Its ends count lengths of the clip, and go on
    /// past 1 in one that loops; `to` is the lower when it plays backwards.
    struct Passage {
        double from;
        double to;
        bool isFirst;  ///< Whether events at `from` itself are still to fire.
    };

    AnimationClip();
    ~AnimationClip() override;

    /// Seconds.
    float Length() const { return length; }
    bool IsLooping() const { return loops; }
    /// `seconds` wrapped into a looping clip, or held at the ends of another.
    float TimeWithin(double seconds) const;
    /// Gives `object` the clip's pose at that time, once. No event fires.
    void Sample(const Ref<SceneObject>& object, float seconds) const;

    const std::vector<ClipChannel>& Channels() const { return channels; }
    /// Calls the methods of the events passed, in order, on the components of `receiver`, for as long as
    /// `goesOn` says so.
    void FireEvents(Passage passage, const Ref<SceneObject>& receiver,
                    const std::function<bool()>& goesOn) const;
    /// An error, with its place, for each property and event method that `object` lacks.
    std::vector<std::string> ProblemsOn(const SceneObject& object) const;
    /// Adds the members of a map of property paths to key lists.
    void ReadKeys(const Node& keys);

protected:
    void ReadFrom(const Node& node, Reader& reader) override;
    void CopyFrom(const Asset& source, Copier& copier) override;

private:
    class Event;

    void ReadLength(const Node& node);
    /// Marks the channels of that object as kept against the clips played over the controller.
    void Keep(const Node& object);

    float length = 0;
    bool loops = false;
    std::vector<ClipChannel> channels;
    std::vector<Event> events;  ///< In ascending time.
};

/// A clip at some time, with its share in a mix.
struct WeightedClip {
    Ref<AnimationClip> clip;
    float weight = 1;
    float time = 0;  ///< Seconds, within the clip.
};

}  // namespace engine
