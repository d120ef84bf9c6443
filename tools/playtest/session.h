#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/frame.h"
#include "script.h"

/// One run of a script: it steps the game, and keeps what the game logged and raised.
class Session : public engine::Tracked {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    static constexpr float kDefaultTimeout = 60;

    /// Adds something to do before the game starts. Returns true, so that it can initialise a static.
    static bool AddSetUp(void (*setUp)(Session& session));

    /// With an empty path, no trace is written.
    explicit Session(const std::filesystem::path& tracePath);

    /// Throws the `Failure` or `BadLine` that ends the script, with the line's place.
    void Run(const std::vector<Line>& script);
    /// Plays a line on behalf of the one that is running.
    void Play(const std::string& text);
    /// Throws if an error was logged that no line claimed.
    void CheckErrors() const;
    /// Prints the errors that no line claimed, which often explain a failure.
    void PrintErrors() const;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until `isTrue`; fails after `seconds`.
    void RunUntil(const std::function<bool()>& isTrue, float seconds);

    void NoteEvent(std::string_view name);
    int EventCount(const std::string& name) const;
    bool IsRecent(const std::string& name) const { return recentEvents.contains(name); }
    /// Called at the start of every input line and at the end of every `until` line.
    void ForgetRecentEvents() { recentEvents.clear(); }

    /// Claims every logged error that contains `text`, or only those logged at the script place `at`; false
    /// if there is none.
    bool ClaimErrors(std::string_view text, std::string_view at = {});

    /// Replaced by whoever measures the frames.
    std::function<void(float seconds)> runFrame = engine::Frame::Run;

private:
    void OnLog(engine::LogLevel level, std::string_view text);
    void Trace(std::string_view members);

    mutable std::recursive_mutex lock;  ///< The log is written from other threads too.
    std::ofstream trace;
    std::string place = "start";
    std::vector<std::pair<std::string, std::string>> errors;  ///< Script place and text.
    std::map<std::string, int> eventCounts;
    std::set<std::string> recentEvents;
    engine::LogListener listener;
};
