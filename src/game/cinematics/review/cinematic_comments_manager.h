#pragma once

#include <map>

#include "framework/core/prelude.h"

namespace engine {
class Timeline;
class TimelineDirector;
struct XmlElement;
}  // namespace engine

class CinematicCommentsManager;

/// A writer's note on one moment of a timeline.
struct CinematicComment {
    static void Describe(Type<CinematicComment>& type);

    const std::string& comment() const { return _comment; }
    double time() const { return _time; }
    double Distance(double currentTime) const { return std::abs(currentTime - _time); }
    /// Later notes first; notes within a hundredth of a second of each other by their texts.
    int CompareTo(const CinematicComment& other) const;

    std::string _comment;
    double _time = 0;  ///< Seconds on the timeline.
};

/// The notes of one timeline.
struct CommentsForTimeline {
    static void Describe(Type<CommentsForTimeline>& type);

    void GetComments(std::vector<CinematicComment>& list) const;

    std::vector<CinematicComment> comments;
    Ref<Timeline> timeLine;
};

/// The writers' notes on the cinematics. When switched on, a playing cinematic shows each note as a debug
/// message as its playhead passes it.
class CinematicCommentsManager : public Asset {
public:
    static void Describe(Type<CinematicCommentsManager>& type);

    /// Collects the notes of the director's timeline from every such asset in the content.
    static void Play(const Ref<TimelineDirector>& director);
    /// Once a frame while a cinematic plays.
    static void Tick(const Ref<TimelineDirector>& director);
    static void Stop() { commentsToPlay.reset(); }

    const CommentsForTimeline* GetCommentsForTimeline(const Ref<Timeline>& timeline);
    void GetCommentsToPlay(const Ref<TimelineDirector>& director, std::vector<CinematicComment>& list);

    static inline bool useCinematicComments = false;

private:
    /// Sorted by insertion: the order of notes is not transitive, and a sort would need it to be.
    static void Insert(std::vector<CinematicComment>& sorted, const CinematicComment& comment);

    std::vector<CommentsForTimeline> cinematicCommentsList;
    const CommentsForTimeline* commentsForTimeline = nullptr;
    static inline std::optional<std::vector<CinematicComment>> commentsToPlay;
};

/// Hooks for a tool that exports the lines of the cinematics for translators.
class LocalizationHelperCallbacks {
public:
    using Extracting = std::function<void(const std::string& prefix, XmlElement& document)>;
    using Bracket = std::function<void(XmlElement& document)>;

    /// Each returns a number that removes the hook again.
    static int AddOnExtractingDialogs(Extracting hook);
    static int AddOnExtractingDialogsStart(Bracket hook);
    static int AddOnExtractingDialogsEnd(Bracket hook);
    static void RemoveHook(int hook);

    static void InvokeOnExtractingDialogs(const std::string& prefix, XmlElement& document);
    static void InvokeOnExtractingDialogsStart(XmlElement& document);
    static void InvokeOnExtractingDialogsEnd(XmlElement& document);

private:
    static inline std::map<int, Extracting> onExtractingDialogs;
    static inline std::map<int, Bracket> onExtractingDialogsStart;
    static inline std::map<int, Bracket> onExtractingDialogsEnd;
    static inline int lastHook = 0;
};
