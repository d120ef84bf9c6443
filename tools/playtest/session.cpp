/*
 * Steps the game for a script and keeps what happens meanwhile. Run plays the lines in order, and
 * their verbs call back into the session to run frames, wait and ask about events. A logged error
 * is kept under the place of the line then running until a line claims it; what is left makes
 * CheckErrors fail. The lock covers the place, the errors and the trace, but not the event
 * records.
 */
#include "session.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/data/node.h"

using namespace engine;

namespace {

std::vector<void (*)(Session&)>& SetUps() {
    static std::vector<void (*)(Session&)> setUps;
    return setUps;
}

}  // namespace

bool Session::AddSetUp(void (*setUp)(Session&)) {
    SetUps().push_back(setUp);
    return true;
}

// The listener is the last member, so all that OnLog uses is built before it and destroyed after
// it.
Session::Session(const std::filesystem::path& tracePath)
    : trace(tracePath), listener([this](LogLevel level, std::string_view text) { OnLog(level, text); }) {
    if (!tracePath.empty() && !trace) {
        throw Failure(Format("cannot write {}", tracePath.native()));
    }
    for (const auto setUp : SetUps()) {
        setUp(*this);
    }
}

void Session::Run(const std::vector<Line>& script) {
    RunFrames();
    for (const Line& line : script) {
        {
            // Held only for the assignment, so that other threads can log while the verb runs.
            const std::scoped_lock guard(lock);
            place = line.place;
        }
        try {
            // Frames no longer run, so a wait would pass and a check would look at a stopped game.
            if (Frame::IsQuitRequested()) {
                throw Failure("the game has quit before this line");
            }
            line.verb(*this, line);
        } catch (const BadLine& error) {
            throw BadLine(Format("{}: {}", line.place, error.what()));
        } catch (const std::exception& error) {
            throw Failure(Format("{}: {}: {}", line.place, line.text, error.what()));
        }
    }
}

// The place stays that of the running line, so errors logged meanwhile count as its own, and Run
// adds that place to whatever is thrown here.
void Session::Play(const std::string& text) {
    const Line line = ReadLine(text);
    line.verb(*this, line);
}

void Session::CheckErrors() const {
    const std::scoped_lock guard(lock);
    if (!errors.empty()) {
        throw Failure(Format("{}: an error was logged that no 'expect error' claims", errors.front().first));
    }
}

void Session::PrintErrors() const {
    constexpr size_t kMostPrinted = 20;
    const std::scoped_lock guard(lock);
    for (const auto& [where, text] : std::span(errors).first(std::min(errors.size(), kMostPrinted))) {
        std::fputs(Format("{}: error: {}\n", where, text).c_str(), stderr);
    }
}

void Session::RunFrames(int count) {
    for (int i = 0; i < count && !Frame::IsQuitRequested(); ++i) {
        runFrame(kFrameSeconds);
    }
}

void Session::RunSeconds(float seconds) {
    // Rounded to whole frames: 0.2 s is 12 frames, and less than half a frame runs none.
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

void Session::RunUntil(const std::function<bool()>& isTrue, float seconds) {
    // Looks before the first frame and again after the last: 0.05 s allows 3 frames and 4 looks,
    // and what already holds costs no frame.
    for (int framesLeft = RoundToInt(seconds / kFrameSeconds); !isTrue(); --framesLeft) {
        if (framesLeft == 0 || Frame::IsQuitRequested()) {
            throw Failure(framesLeft == 0 ? Format("not within {} s", seconds) : "the game has quit");
        }
        RunFrames();
    }
}

void Session::NoteEvent(std::string_view name) {
    // The count lasts for the whole run, while the recent set is emptied by ForgetRecentEvents.
    ++eventCounts[std::string(name)];
    recentEvents.emplace(name);
    Trace(Format("\"event\":{}", QuoteJson(name)));
}

int Session::EventCount(const std::string& name) const {
    return eventCounts.contains(name) ? eventCounts.at(name) : 0;
}

bool Session::ClaimErrors(std::string_view text, std::string_view at) {
    const std::scoped_lock guard(lock);
    // Claimed errors are removed, so a second claim needs a new error.
    return std::erase_if(errors, [&](const auto& error) {
               return (at.empty() || error.first == at) && error.second.find(text) != std::string::npos;
           }) > 0;
}

void Session::OnLog(LogLevel level, std::string_view text) {
    const std::scoped_lock guard(lock);
    if (level == LogLevel::Error) {
        errors.emplace_back(place, text);
    }
    // Trace takes the lock again on the same thread, which is why the mutex is recursive.
    Trace(Format("\"level\":\"{}\",\"log\":{}", NameOf(level), QuoteJson(text)));
}

// Takes the inside of a JSON object without its braces, and puts the frame number first.
void Session::Trace(std::string_view members) {
    const std::scoped_lock guard(lock);
    if (trace.is_open()) {
        // Line by line, so that a run that is killed has told everything up to its end.
        trace << "{\"frame\":" << Time::FrameCount() << ',' << members << "}\n" << std::flush;
    }
}
