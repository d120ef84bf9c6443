// An offline library with the binary interface of the publisher's SDK. It lets the game proceed everywhere,
// shows nothing and sends nothing.

#include <algorithm>
#include <sstream>

#include "sdk_library/answer_thread.h"

using namespace qvsdk;

namespace {

// Once this many calls are noted, later ones are dropped until TakeCalls empties the list.
constexpr size_t kRememberedCalls = 1000;
constexpr std::string_view kAccountSetting = "account=";

/// All of the library's state. Only the thread that calls it touches this; answers carry copies.
class OfflineSdk final : public SdkScript {
public:
    // A line of the app config that starts with account= logs that id in, and the last such line
    // wins: "account=7" gives "7". The account is set directly, so onGlobalIdUpdated is not called
    // for it.
    void Initialize(const CConfig& given) {
        Note("initialize");
        config = given;
        initialized = true;
        std::istringstream lines(given.defaultAppConfig);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(kAccountSetting)) {
                account = line.substr(kAccountSetting.size());
            }
        }
        Call(config.onInitialized);
    }

    void Run(const CCheckpoint& checkpoint, COnCheckpointRan onRan) {
        std::string call = "run " + std::to_string(checkpoint.id);
        for (uint32_t i = 0; i < checkpoint.dataSize; ++i) {
            call += std::string(" ") + checkpoint.data[i];
        }
        Note(call);
        // The logout is done first, so its empty id is posted ahead of the run's own answer. A
        // scripted answer does not prevent it.
        if (ActionAt(checkpoint) == ActionType::Logout) {
            SetAccount("");
        }
        // The answer is chosen here, on the caller's thread, and the closure owns it. The record
        // only points to its strings, so it and they last just until onRan returns.
        thread.Post([onRan, result = TakeAnswer(static_cast<CheckpointId>(checkpoint.id))] {
            CCheckpointResult record{
                .checkpointId = static_cast<uint8_t>(result.checkpointId),
                .canProceed = result.canProceed,
                .shouldNotifyUser = result.shouldNotifyUser,
                .resultCode = static_cast<uint8_t>(result.resultCode),
                .notificationTitle = result.notificationTitle.c_str(),
                .notificationDescription = result.notificationDescription.c_str(),
                .extraPayload = result.extraPayload.c_str(),
            };
            onRan(&record);
        });
    }

    // Tells what a run would do without using up a scripted answer. The caller owes the record
    // back through destroyCQueryResult.
    CQueryResult* Query(const CCheckpoint& checkpoint) {
        ++recordsOut;
        return new CQueryResult{static_cast<uint8_t>(ActionAt(checkpoint)),
                                static_cast<uint8_t>(UsualCode())};
    }

    CAccountInfo* Account() {
        ++recordsOut;
        // The id points into the account string, so it must be read before the account next
        // changes.
        return new CAccountInfo{.id = account.c_str()};
    }

    // Takes back records that Query or Account made with new, each of them once. RecordsOut is 0
    // when all are back.
    template <class Record>
    void TakeBack(Record* record) {
        --recordsOut;
        delete record;
    }

    void TrackEvent(const std::string& name, const CKeyValueParam* params, uint32_t count) {
        std::string call = "track " + name;
        for (uint32_t i = 0; i < count; ++i) {
            call += std::string(" ") + params[i].key + " " + params[i].value;
        }
        Note(call);
    }

    void ShowPrivacyOptionsForm(COnPrivacyOptionsFormDismissed onDismissed) {
        Call(onDismissed, static_cast<uint8_t>(UsualCode()));
    }

    bool IsInitialized() const { return initialized; }
    bool IsLoggedIn() const { return !account.empty(); }

    void SetPace(Pace pace) override { thread.SetPace(pace); }
    void AnswerNext(const CheckpointResult& result) override { scripted.push_back(result); }
    void RequestMute(bool mute) override { Call(config.onAudioChangeRequested, mute); }
    std::vector<std::string> TakeCalls() override { return std::exchange(calls, {}); }
    int RecordsOut() override { return recordsOut; }

    // Reports the id even if it is the one already set. The closure has its own copy, since the
    // thread may answer after the caller's string is gone.
    void SetAccount(const std::string& id) override {
        account = id;
        if (const COnGlobalIdUpdated callback = config.onGlobalIdUpdated) {
            thread.Post([callback, id] { callback(id.c_str()); });
        }
    }

    void Log(LogLevel level, const std::string& message) override {
        const COnMessageLogged callback = config.onMessageLogged;
        // A message passes if its level is no higher than the configured one: with Warn (3), Error
        // (2) is sent and Info (4) is not.
        if (callback && static_cast<uint8_t>(level) <= config.logLevel) {
            thread.Post([=] { callback(static_cast<uint8_t>(level), "offline", message.c_str()); });
        }
    }

private:
    // Copies the callback and its arguments into the answer. Without a callback nothing is posted.
    template <class Callback, class... Args>
    void Call(Callback callback, Args... args) {
        if (callback) {
            thread.Post([=] { callback(args...); });
        }
    }

    ResultCode UsualCode() const { return initialized ? ResultCode::Success : ResultCode::NotInitialized; }

    // Only the logout button does something, and only while an account is logged in. Run must
    // therefore ask before it clears the account.
    ActionType ActionAt(const CCheckpoint& checkpoint) const {
        const bool isLogout = static_cast<CheckpointId>(checkpoint.id) == CheckpointId::LogoutButton;
        return isLogout && IsLoggedIn() ? ActionType::Logout : ActionType::None;
    }

    // Takes the oldest scripted answer for this checkpoint and leaves those for others in place.
    // Without one the game may proceed, even before Initialize, when only the result code differs.
    CheckpointResult TakeAnswer(CheckpointId id) {
        const auto found = std::ranges::find(scripted, id, &CheckpointResult::checkpointId);
        if (found == scripted.end()) {
            return {.checkpointId = id, .canProceed = true, .resultCode = UsualCode()};
        }
        CheckpointResult result = std::move(*found);
        scripted.erase(found);
        return result;
    }

    void Note(std::string call) {
        if (calls.size() < kRememberedCalls) {
            calls.push_back(std::move(call));
        }
    }

    CConfig config{};  ///< Its strings are gone once `Initialize` has returned.
    bool initialized = false;
    std::string account;
    std::vector<CheckpointResult> scripted;
    std::vector<std::string> calls;
    int recordsOut = 0;
    AnswerThread thread;
};

// One instance for the whole process, made with its thread on first use, so the function table and
// the script work on the same state.
OfflineSdk& Sdk() {
    static OfflineSdk sdk;
    return sdk;
}

// Lambdas without captures can serve as the table's plain function pointers. Setting the language
// changes nothing and only tells whether Initialize has run.
const CQuorvaneSDKFuncs kFunctions = {
    .initialize = [](CConfig* config) { Sdk().Initialize(*config); },
    .setLanguage = [](const char*) -> uint8_t { return Sdk().IsInitialized(); },
    .isPrivacyOptionsFormRequired = []() -> uint8_t { return false; },
    .showPrivacyOptionsForm = [](COnPrivacyOptionsFormDismissed done) { Sdk().ShowPrivacyOptionsForm(done); },
    .isLoggedIn = []() -> uint8_t { return Sdk().IsLoggedIn(); },
    .getAccountInfo = [] { return Sdk().Account(); },
    .query = [](CCheckpoint* checkpoint) { return Sdk().Query(*checkpoint); },
    .run = [](CCheckpoint* checkpoint, COnCheckpointRan onRan) { Sdk().Run(*checkpoint, onRan); },
    .trackEvent = [](const char* name, CKeyValueParam* params,
                     uint32_t count) { Sdk().TrackEvent(name, params, count); },
    .destroyCAccountInfo = [](CAccountInfo* info) { Sdk().TakeBack(info); },
    .destroyCQueryResult = [](CQueryResult* result) { Sdk().TakeBack(result); },
};

}  // namespace

extern "C" const CQuorvaneSDKFuncs* QuorvaneSDK_Functions() {
    return &kFunctions;
}

extern "C" const char* Types_toHumanReadableResultCode(uint8_t code) {
    switch (static_cast<ResultCode>(code)) {
        case ResultCode::Success:
            return "Success";
        case ResultCode::NotInitialized:
            return "The SDK has not been initialized";
        default:
            return "Not available offline";
    }
}

extern "C" SdkScript* QuorvaneSDK_Script() {
    return &Sdk();
}
