/*
 * Collects log lines through a listener and checks that debug lines arrive only while they are
 * switched on, and that an info line arrives without that.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Log, DebugLinesAreWrittenOnlyWhileAskedFor) {
    std::vector<std::string> heard;
    const LogListener listener([&](LogLevel level, std::string_view text) {
        heard.push_back(Format("{}: {}", NameOf(level), text));
    });
    ASSERT_FALSE(DebugLogWritten());
    LogDebug("left out");
    LogInfo("kept");
    WriteDebugLog(true);
    LogDebug("asked for");
    // This also restores the state that the assertion above relies on.
    WriteDebugLog(false);
    LogDebug("left out again");
    EXPECT_THAT(heard, testing::ElementsAre("info: kept", "debug: asked for"));
}

}  // namespace
}  // namespace engine
