/*
 * Checks the remote configuration bridge and the tester list built on it against a service
 * described by a content file. Each test serves a file, which may name the stage that goes wrong,
 * then initializes the bridge or the manager and reads the outcome. Errors a failure logs have to
 * be claimed with TakeError, or the fixture fails the test.
 */
#include "framework/services/debug/remote_cheaters_manager.h"
#include "platform/remote_config/firebase_remote_config_bridge.h"
#include "sdk_library/script.h"
#include "support/engine_test.h"

namespace {

using Bridge = FirebaseRemoteConfigBridge;

class RemoteConfiguration : public EngineTest {
protected:
    // The trouble is a piece of JSON put inside braces, such as "fetch" with "error"; an empty
    // string gives a service that works.
    void Serve(const std::string& trouble) {
        WriteContent("services/remote_config.json",
                     R"({"values": {"cheaters": "abc, x-ab;tester_1 [me]", "empty": ""}, "trouble": {)" +
                         trouble + "}}");
    }

    Ref<RemoteCheatersManager> testers = RemoteCheatersManager::Instance();
};

TEST_F(RemoteConfiguration, AFailedStartIsTriedAgainAndASuccessfulOneIsNot) {
    EXPECT_EQ(Bridge::GetString("cheaters", "default"), "default");
    for (const auto& [trouble, error] :
         {std::pair{R"("app": "nothing")", "Failed to initialize Firebase"},
          {R"("app": "error")", "Error initializing: "},
          {R"("instance": "nothing")", "Failed to get Firebase Remote Config instance"}}) {
        Serve(trouble);
        EXPECT_FALSE(Bridge::Initialize());
        EXPECT_TRUE(TakeError(error)) << trouble;
    }
    Serve("");
    EXPECT_TRUE(Bridge::Initialize());
    // A fetch would now fail and log an error. None is claimed, so the second Initialize must
    // return true without fetching again.
    Serve(R"("fetch": "error")");
    EXPECT_TRUE(Bridge::Initialize());
    EXPECT_THAT(Bridge::GetString("cheaters", "default"), testing::StartsWith("abc"));
    // A value that is present but empty counts as missing, so the default is returned.
    EXPECT_EQ(Bridge::GetString("empty", "default"), "default");
    Serve(R"("value": "error")");
    EXPECT_EQ(Bridge::GetString("cheaters", "default"), "default");
    EXPECT_TRUE(TakeError("Error getting string: "));
}

TEST_F(RemoteConfiguration, AFailedFetchStillCompletes) {
    Serve(R"("fetch": "error")");
    EXPECT_TRUE(Bridge::Initialize());
    EXPECT_TRUE(Bridge::IsFetchComplete());
    EXPECT_TRUE(TakeError("Fetch error: "));
}

TEST_F(RemoteConfiguration, OnlyWholeIdentifiersAreListed) {
    Serve("");
    SdkScript::Get().SetAccount("abc");
    testers->Initialize();
    RunSeconds(0.9f);
    EXPECT_FALSE(testers->IsInitialized());
    RunSeconds(0.2f);
    EXPECT_TRUE(testers->IsRemoteCheater());
    // The list is split at commas, semicolons, spaces and brackets, but not at hyphens or
    // underscores. So "x-ab" is listed while "ab" is not, though its letters occur in the text.
    // Case matters, and an empty identifier never matches.
    for (const auto& [id, listed] : {std::pair{"x-ab", true},
                                     {"tester_1", true},
                                     {"me", true},
                                     {"ab", false},
                                     {"tester", false},
                                     {"ABC", false},
                                     {"", false}}) {
        testers->UpdateGlobalId(id);
        EXPECT_EQ(testers->IsRemoteCheater(), listed) << id;
    }
}

// The identifier is on the served list, but the fetch never answers, so the manager ends
// initialized with no tester recognized.
TEST_F(RemoteConfiguration, TheTesterListGivesUpAfterElevenSeconds) {
    Serve(R"("fetch": "nothing")");
    testers->UpdateGlobalId("abc");
    testers->Initialize();
    RunSeconds(10.9f);
    EXPECT_FALSE(testers->IsInitialized());
    RunSeconds(0.2f);
    EXPECT_TRUE(testers->IsInitialized());
    EXPECT_FALSE(testers->IsRemoteCheater());
}

// A bridge that cannot start is not waited for: about one second is enough, against eleven for a
// silent fetch.
TEST_F(RemoteConfiguration, TheTesterListEndsAtOnceWithoutAService) {
    Serve(R"("app": "nothing")");
    testers->Initialize();
    RunSeconds(1.1f);
    EXPECT_TRUE(testers->IsInitialized());
    EXPECT_TRUE(TakeError("Failed to initialize"));
}

}  // namespace
