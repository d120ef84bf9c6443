#pragma once

#include "framework/core/prelude.h"
#include "platform/sdk/action_queue.h"
#include "platform/sdk/quorvane_sdk.h"

/// Runs on the main thread, each frame, what the library's threads have posted.
class QuorvaneSDK::Dispatcher : public Component, public ActionQueue {
protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static Routine _toRoutine(std::function<void()> action);
};
