// What the pop-up stack says about itself: a window that leaves it from below another is logged as a warning,
// and a normal play of the days logs none.
#include <memory>
#include <mutex>
#include <vector>

#include "session.h"

using namespace engine;

namespace {

struct Warnings {
    std::mutex lock;
    std::vector<std::string> heard;
    std::unique_ptr<LogListener> listener;
};

Warnings& Heard() {
    static auto* warnings = new Warnings;
    return *warnings;
}

void WatchWarnings(Session&, const Line&) {
    Warnings& warnings = Heard();
    warnings.listener = std::make_unique<LogListener>([&warnings](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) {
            const std::scoped_lock guard(warnings.lock);
            warnings.heard.emplace_back(text);
        }
    });
}

void ExpectNoWarning(Session&, const Line& line) {
    Warnings& warnings = Heard();
    if (!warnings.listener) {
        throw Failure("no 'watch warnings' line came before");
    }
    const std::scoped_lock guard(warnings.lock);
    const std::string& text = line.arguments[0];
    for (const std::string& heard : warnings.heard) {
        if (heard.find(text) != std::string::npos) {
            throw Failure(Format("it was logged: {}", heard));
        }
    }
}

const bool added =
    AddVerb("watch warnings", WatchWarnings) && AddVerb("expect no warning TEXT", ExpectNoWarning);

}  // namespace
