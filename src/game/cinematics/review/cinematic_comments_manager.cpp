/*
 * Gathers the notes written for a timeline and shows each as a debug message once the playhead is
 * past it; separately, it keeps the hooks of a dialog export. Play has to run first: it orders the
 * notes and stores them in the static commentsToPlay, which Tick then empties frame by frame. With
 * the switch off or no notes found, that list stays unset and Tick returns at once.
 */
#include "game/cinematics/review/cinematic_comments_manager.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "framework/services/debug/cheat_messages.h"

namespace {

/// Where the notes are kept among the content.
constexpr std::string_view kCommentsFolder = "cinematics";

}  // namespace

void CinematicComment::Describe(Type<CinematicComment>& type) {
    type.Field("_comment", &CinematicComment::_comment);
    type.Field("_time", &CinematicComment::_time);
}
REGISTER_TYPE(CinematicComment);

void CommentsForTimeline::Describe(Type<CommentsForTimeline>& type) {
    type.Field("comments", &CommentsForTimeline::comments);
    type.Field("timeLine", &CommentsForTimeline::timeLine);
}
REGISTER_TYPE(CommentsForTimeline);

void CinematicCommentsManager::Describe(Type<CinematicCommentsManager>& type) {
    type.Field("cinematicCommentsList", &CinematicCommentsManager::cinematicCommentsList);
}
REGISTER_TYPE(CinematicCommentsManager);

int CinematicComment::CompareTo(const CinematicComment& other) const {
    constexpr double kHundredths = 100;
    const auto difference = static_cast<int>(other._time * kHundredths - _time * kHundredths);
    return difference != 0 ? difference : _comment.compare(other._comment);
}

void CommentsForTimeline::GetComments(std::vector<CinematicComment>& list) const {
    list.insert(list.end(), comments.begin(), comments.end());
}

const CommentsForTimeline* CinematicCommentsManager::GetCommentsForTimeline(const Ref<Timeline>& timeline) {
    if (!timeline) {
        return nullptr;
    }
    // The last match is reused while the same timeline is asked for. It points into
    // cinematicCommentsList, so changing that list would leave the pointer dangling; a failed
    // search stores null and is repeated next time.
    if (commentsForTimeline && commentsForTimeline->timeLine == timeline) {
        return commentsForTimeline;
    }
    const auto found = std::ranges::find(cinematicCommentsList, timeline, &CommentsForTimeline::timeLine);
    commentsForTimeline = found == cinematicCommentsList.end() ? nullptr : &*found;
    return commentsForTimeline;
}

void CinematicCommentsManager::GetCommentsToPlay(const Ref<TimelineDirector>& director,
                                                 std::vector<CinematicComment>& list) {
    if (const CommentsForTimeline* entry = GetCommentsForTimeline(director->GetTimeline())) {
        entry->GetComments(list);
    }
}

void CinematicCommentsManager::Insert(std::vector<CinematicComment>& sorted,
                                      const CinematicComment& comment) {
    auto place = sorted.begin();
    // Also steps past equal notes, so duplicates are kept, the newcomer behind those already
    // there.
    while (place != sorted.end() && place->CompareTo(comment) <= 0) {
        ++place;
    }
    sorted.insert(place, comment);
}

void CinematicCommentsManager::Play(const Ref<TimelineDirector>& director) {
    // Cleared before the switch is checked, so notes of the previous cinematic are dropped even
    // when the new one shows none.
    commentsToPlay.reset();
    if (!useCinematicComments) {
        return;
    }
    const std::vector<Ref<CinematicCommentsManager>> managers =
        Assets::LoadAll<CinematicCommentsManager>(kCommentsFolder);
    std::vector<CinematicComment> collected;
    for (auto manager = managers.rbegin(); manager != managers.rend(); ++manager) {
        (*manager)->GetCommentsToPlay(director, collected);
    }
    std::vector<CinematicComment> sorted;
    for (const CinematicComment& comment : collected) {
        Insert(sorted, comment);
    }
    if (!sorted.empty()) {
        commentsToPlay = std::move(sorted);
    }
}

void CinematicCommentsManager::Tick(const Ref<TimelineDirector>& director) {
    if (!commentsToPlay) {
        return;
    }
    // The latest notes stand first, so walking from the end shows them in the order of time, and
    // erasing an entry does not shift those still to be visited. With notes at 3, 2 and 1 seconds
    // and the playhead at 2.5, it shows 1, then 2, and keeps 3.
    for (size_t i = commentsToPlay->size(); i-- > 0;) {
        if ((*commentsToPlay)[i]._time < director->Time()) {
            CheatMessages::Display((*commentsToPlay)[i]._comment);
            commentsToPlay->erase(commentsToPlay->begin() + static_cast<ptrdiff_t>(i));
        }
    }
}

int LocalizationHelperCallbacks::AddOnExtractingDialogs(Extracting hook) {
    // The three maps share this counter, so a number, starting from 1, names one hook across all
    // of them.
    onExtractingDialogs.emplace(++lastHook, std::move(hook));
    return lastHook;
}

int LocalizationHelperCallbacks::AddOnExtractingDialogsStart(Bracket hook) {
    onExtractingDialogsStart.emplace(++lastHook, std::move(hook));
    return lastHook;
}

int LocalizationHelperCallbacks::AddOnExtractingDialogsEnd(Bracket hook) {
    onExtractingDialogsEnd.emplace(++lastHook, std::move(hook));
    return lastHook;
}

// The number does not tell which map holds the hook, so all three are tried; an unknown number
// changes nothing.
void LocalizationHelperCallbacks::RemoveHook(int hook) {
    onExtractingDialogs.erase(hook);
    onExtractingDialogsStart.erase(hook);
    onExtractingDialogsEnd.erase(hook);
}

void LocalizationHelperCallbacks::InvokeOnExtractingDialogs(const std::string& prefix, XmlElement& document) {
    // Walks a copy, because a hook may add or remove hooks while it runs, and erasing the current
    // entry would break the iteration. Hooks run in order of registration; one removed midway is
    // still called in this round, and one added waits for the next.
    for (const auto& [number, hook] : std::map(onExtractingDialogs)) {
        hook(prefix, document);
    }
}

void LocalizationHelperCallbacks::InvokeOnExtractingDialogsStart(XmlElement& document) {
    for (const auto& [number, hook] : std::map(onExtractingDialogsStart)) {
        hook(document);
    }
}

void LocalizationHelperCallbacks::InvokeOnExtractingDialogsEnd(XmlElement& document) {
    for (const auto& [number, hook] : std::map(onExtractingDialogsEnd)) {
        hook(document);
    }
}
