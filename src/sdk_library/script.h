#pragma once

#include "engine/device/shared_library.h"
#include "platform/sdk/native.h"
#include "platform/sdk/types.h"

/// Steers our offline library, to rehearse other answers than its usual ones.
class SdkScript {
public:
    enum class Pace {
        Prompt,  ///< A call returns once the library's thread has answered it, so runs repeat.
        Free,    ///< The thread answers while the caller goes on.
        Held,    ///< Answers wait for another pace.
    };

    static SdkScript& Get() {
        return *engine::SharedLibrary(qvsdk::kLibraryName).Function<SdkScript*()>("QuorvaneSDK_Script")();
    }

    virtual void SetPace(Pace pace) = 0;
    /// The answer to the next run of its checkpoint, after those scripted before.
    virtual void AnswerNext(const qvsdk::CheckpointResult& result) = 0;
    /// Logs that account in, or out with "", and reports the new id.
    virtual void SetAccount(const std::string& id) = 0;
    virtual void Log(qvsdk::LogLevel level, const std::string& message) = 0;
    virtual void RequestMute(bool mute) = 0;

    /// What the library was told since the last call, such as "run 13 level_name 3_regular".
    virtual std::vector<std::string> TakeCalls() = 0;
    /// How many records it has handed out and not got back.
    virtual int RecordsOut() = 0;

protected:
    ~SdkScript() = default;
};
