/*
 * Checks the C++ layer over the SDK library: how data is passed down, how answers come back and
 * who frees the records. A run goes to the library at once, but its answer is queued and its
 * callback runs in a later frame. Callbacks write to a shared list, so the list shows both their
 * order and any that is missing.
 */
#include "platform/sdk/lib_wrapper_helper.h"
#include "platform/sdk/quorvane_sdk.h"
#include "sdk_library/script.h"
#include "support/engine_test.h"

using namespace qvsdk;
using testing::ElementsAre;

namespace {

class SdkBinding : public engine::EngineTest {
protected:
    // Notes the name with the answer's payload joined to it, so "a1" means that run "a" got the
    // result carrying "1".
    OnCheckpointRan Note(std::string name) {
        return [this, name](const CheckpointResult& result) { heard.push_back(name + result.extraPayload); };
    }

    SdkScript& script = SdkScript::Get();
    std::vector<std::string> heard;
};

TEST_F(SdkBinding, DataReachesTheLibraryInOrderAndIsCountedInStrings) {
    const auto extra = std::make_shared<KeyValueMap>();
    extra->Add("z", "1");
    QuorvaneSDK::run(Checkpoint::mainMenu(), {});
    QuorvaneSDK::run(Checkpoint::levelFinish("3_regular", LevelStatus::Won), {});
    // 5 is outside the named statuses and is sent as "unknown". The extra pair comes first in the
    // call, so pairs keep the order of adding; sorting would put "z" last.
    QuorvaneSDK::run(Checkpoint::levelFinish("4", static_cast<LevelStatus>(5), extra), {});
    QuorvaneSDK::trackEvent("shop", extra.get());
    QuorvaneSDK::trackEvent("bare", nullptr);
    EXPECT_THAT(script.TakeCalls(),
                ElementsAre("run 2", "run 14 level_name 3_regular level_status won",
                            "run 14 z 1 level_name 4 level_status unknown", "track shop z 1", "track bare"));
    // The data passed in already holds a level name, and a repeated key throws instead of
    // replacing the value.
    EXPECT_THROW(Checkpoint::levelStart("5", Checkpoint::levelStart("4").getData()), std::invalid_argument);
}

TEST_F(SdkBinding, RunBeforeInitializeWarnsAndNeverAnswers) {
    // This callback is dropped, not kept for later: initializing afterwards does not bring "early"
    // back.
    QuorvaneSDK::run(Checkpoint::mainMenu(), Note("early"));
    EXPECT_TRUE(Logged("Dispatcher instance is null"));
    QuorvaneSDK::initialize({});
    QuorvaneSDK::run(Checkpoint::mainMenu(), Note("late"));
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(SdkBinding, OverlappingRunsEachGetTheirOwnResult) {
    QuorvaneSDK::initialize({});
    script.SetPace(SdkScript::Pace::Held);
    // Scripted answers are matched by checkpoint, so the credits run, though first, takes neither
    // and is heard without a payload.
    script.AnswerNext({.checkpointId = CheckpointId::MainMenu, .extraPayload = "1"});
    script.AnswerNext({.checkpointId = CheckpointId::MainMenu, .extraPayload = "2"});
    QuorvaneSDK::run(Checkpoint::contentFinish(), Note("credits"));
    QuorvaneSDK::run(Checkpoint::mainMenu(), Note("a"));
    QuorvaneSDK::run(Checkpoint::mainMenu(), Note("b"));
    script.SetPace(SdkScript::Pace::Prompt);
    EXPECT_THAT(heard, ElementsAre());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("credits", "a1", "b2"));
}

TEST_F(SdkBinding, OneDrainOutlivesAThrowAndRunsWhatIsPostedMeanwhile) {
    QuorvaneSDK::initialize({});
    // The throw is logged as an error and must not stop the queue. The next callback posts another
    // run while the queue is being emptied, and "again" is still heard.
    QuorvaneSDK::run(Checkpoint::mapScene(), [] { throw std::runtime_error("broken callback"); });
    QuorvaneSDK::run(Checkpoint::mapScene(),
                     [this] { QuorvaneSDK::run(Checkpoint::mapScene(), Note("again")); });
    QuorvaneSDK::showPrivacyOptionsForm(
        [this](ResultCode code) { heard.push_back(Types::toHumanReadable(code)); });
    LibWrapperHelper::_internalCOnPrivacyOptionsFormDismissed(0);
    RunFrames();
    EXPECT_TRUE(TakeError("broken callback"));
    EXPECT_THAT(heard, ElementsAre("Success", "again"));
}

TEST_F(SdkBinding, RecordsAreCopiedAndHandedBack) {
    EXPECT_FALSE(QuorvaneSDK::isLoggedIn());
    QuorvaneSDK::initialize({.defaultAppConfig = "account=tester-1\n"});
    EXPECT_EQ(QuorvaneSDK::getAccountInfo().id, "tester-1");
    EXPECT_EQ(QuorvaneSDK::query(Checkpoint::logoutButton()).expectedAction, ActionType::Logout);
    // Each record the library gave out has been copied and returned, so none is left outstanding.
    EXPECT_EQ(script.RecordsOut(), 0);
}

TEST_F(SdkBinding, AMissingLibraryOrExportThrows) {
    EXPECT_THROW(engine::SharedLibrary("kessa-absent"), std::runtime_error);
    // The library does exist here, so only the lookup of the export can fail.
    EXPECT_THROW(engine::SharedLibrary(kLibraryName).Function<void()>("Absent"), std::runtime_error);
}

}  // namespace
