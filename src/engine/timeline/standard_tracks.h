#pragma once

#include <map>

#include "engine/data/callback_list.h"
#include "engine/scene/component.h"
#include "engine/timeline/timeline.h"

namespace engine {

/// Plays clips over an animator's controller, and moves the figure: the object at or above the animator that
/// is named like the track's group, or else the animator's own. It is bound to the animator or its object.
class AnimationTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// Keeps a scene object active during its clips and inactive between them. A stop leaves it as it is.
class ActivationTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// Gives a `SignalReceiver` each clip's signal when play passes the clip's start.
class SignalTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// Shows the text of its heaviest clip in a `TextBlock`, and the block's own text between clips and
/// afterwards.
class TextTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// Answers the signals of a timeline with calls bound in content.
class SignalReceiver : public Component {
public:
    static void Describe(Type<SignalReceiver>& type);

    /// One that it has no reaction to is ignored.
    void Receive(const std::string& signal);

private:
    std::map<std::string, CallbackList<>> reactions;
};

}  // namespace engine
