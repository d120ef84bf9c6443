// Lets the library's thread race the main one. Fails on a data race, or on a callback that is lost, out of
// order or on the wrong thread.

#include <cstdio>
#include <thread>

#include "platform/sdk/action_queue.h"
#include "platform/sdk/quorvane_sdk.h"
#include "sdk_library/script.h"

using namespace qvsdk;

namespace {

constexpr int kRounds = 2000;

ActionQueue queue;

void RunOneAction() {
    if (const std::function<void()> action = queue.takeAction()) {
        action();
    }
}

/// A target whose references are counted without a lock, like any in the game.
class Listener : public engine::Tracked {
public:
    void Hear(const std::string& what) {
        wrongThread |= std::this_thread::get_id() != mainThread;
        heard.push_back(what);
    }

    /// Runs again from inside its own answer, as the start-up handshake does.
    void Retry() {
        if (++retries < kRounds) {
            QuorvaneSDK::run(Checkpoint::gameReady(), {this, &Listener::Retry});
        }
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    int retries = 0;
    bool wrongThread = false;
};

}  // namespace

// In the game this makes a component that drains the same kind of queue.
void QuorvaneSDK::initializeDispatcher() {
    setDispatcher(&queue);
}

int main() {
    SdkScript& script = SdkScript::Get();
    script.SetPace(SdkScript::Pace::Free);
    Listener listener;
    Config config;
    config.onInitialized = {&listener, &Listener::Retry};
    config.onGlobalIdUpdated = {&listener, &Listener::Hear};
    QuorvaneSDK::initialize(config);

    std::vector<std::string> expected;
    for (int round = 0; round < kRounds; ++round) {
        const std::string run = "run " + std::to_string(round);
        const std::string account = "account " + std::to_string(round);
        QuorvaneSDK::run(Checkpoint::mainMenu(), {&listener, [&listener, run] { listener.Hear(run); }});
        script.SetAccount(account);
        expected.insert(expected.end(), {run, account});
        RunOneAction();
    }
    // A lost callback ends in CTest's time-out.
    while (listener.heard.size() < expected.size() || listener.retries < kRounds) {
        RunOneAction();
    }
    if (listener.wrongThread || listener.heard != expected) {
        std::puts("The callbacks did not reach the main thread in order");
        return 1;
    }
    return 0;
}
