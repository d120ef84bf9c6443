/*
 * Checks that a type scan gets through misbehaving processors, and that a cheat message expires on
 * time.
 */
#include "framework/services/debug/assembly_scanner.h"

#include "engine/data/describe.h"
#include "framework/services/debug/cheat_messages.h"
#include "support/engine_test.h"

namespace {

using AssemblyScannerTest = EngineTest;

// Its own description registers the processor, with a filter for project types, so it counts
// Census but not Transform.
struct Census {
    static void Describe(Type<Census>& type) {
        AssemblyScanner::MarkProcessor<&Count, &AssemblyScanner::OnlyProject>(type, "Count", "Filter");
    }
    static void Count(const TypeInfo& type) { ++seen[type.Name()]; }

    static inline std::map<std::string, int> seen;
};
REGISTER_TYPE(Census);

TEST_F(AssemblyScannerTest, EachProcessorRunsInOneScanWhateverTheOthersDo) {
    int late = 0;
    bool done = false;
    // Registers, scans and throws in the middle of a scan. The inner scan is refused but its
    // callback still runs, the exception is reported under the processor's name, and by the end of
    // the second scan the late processor has run once.
    const auto unruly = [&](const TypeInfo& type) {
        if (type.Name() == "Transform") {
            AssemblyScanner::Register([&](const TypeInfo& seen) { late += seen.Name() == "Census"; });
            AssemblyScanner::Scan([&] { done = true; });
            throw std::runtime_error("oops");
        }
    };
    AssemblyScanner::Register(unruly, {}, "Test.Unruly");
    AssemblyScanner::Scan();
    EXPECT_TRUE(done);
    AssemblyScanner::Scan();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Already scanning",
                                                   "Process method Test.Unruly on type Transform:\noops\n"));
    EXPECT_EQ(late, 1);
    EXPECT_EQ(Census::seen["Census"], 1);
    EXPECT_EQ(Census::seen["Transform"], 0);
}

TEST_F(AssemblyScannerTest, AnAppendedMessageKeepsItsExpiryInRealTime) {
    Time::SetScale(0);
    CheatMessages::Display("old", 2);
    RunSeconds(1.5f);
    CheatMessages::Append("news");
    CheatMessages::Display("new");
    EXPECT_EQ(CheatMessages::Messages().at(0).text, "old news");
    // This is 2.5 s after "old" was shown: the appended text did not prolong its 2 s.
    RunSeconds(1);
    CheatMessages::RemoveDrawn();
    EXPECT_EQ(CheatMessages::Messages().at(0).text, "new");
}

}  // namespace
