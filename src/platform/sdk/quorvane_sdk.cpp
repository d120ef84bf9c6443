/*
 * Forwards the game's calls to the function table that the native library exports, converting
 * arguments and results through the helper. Records that cross the boundary are held by owners
 * that destroy them even when a conversion throws. The library and its table are fetched on first
 * use and then kept. In the other direction, `dispatch` hands actions from any thread to the
 * current dispatcher, or sets them aside if there is none.
 */
#include "platform/sdk/quorvane_sdk.h"

#include "engine/core/log.h"
#include "engine/device/shared_library.h"
#include "platform/sdk/action_queue.h"
#include "platform/sdk/lib_wrapper_helper.h"

using namespace qvsdk;
namespace Helper = LibWrapperHelper;

namespace {

// Guards both the pointer and the dropped actions.
std::mutex dispatcherLock;
ActionQueue* _dispatcher = nullptr;
/// Actions that had no dispatcher. They may hold references, which only the main thread may release.
std::vector<std::function<void()>> dropped;

// The dropped actions are destroyed, not run. Their destructors execute under the lock, so they
// must not call `dispatch`, which takes the same mutex.
void FreeDroppedActions() {
    const std::lock_guard guard(dispatcherLock);
    dropped.clear();
}

const engine::SharedLibrary& Library() {
    // If opening the library throws, the static stays uninitialized and the next call tries again.
    static const engine::SharedLibrary library(kLibraryName);
    return library;
}

/// Owns a record until the end of the scope, whether or not something throws.
template <class Record>
std::unique_ptr<Record, void (*)(Record*)> Owned(Record* record, void (*destroy)(Record*)) {
    // `unique_ptr` does not call its deleter on null, so a null record never reaches a destroy
    // function.
    return {record, destroy};
}

// Used as a temporary, the owner lives to the end of the full expression, which covers the native
// call it is passed to.
auto NativeCheckpoint(const Checkpoint& checkpoint) {
    return Owned(Helper::_createCCheckpointPtr(checkpoint), Helper::_destroyCCheckpointPtr);
}

}  // namespace

std::string Types::toHumanReadable(ResultCode code) {
    const auto describe = Library().Function<const char*(uint8_t)>("Types_toHumanReadableResultCode");
    return Helper::_intPtrToString(describe(static_cast<uint8_t>(code)));
}

const CQuorvaneSDKFuncs& QuorvaneSDK::cFuncs() {
    static const CQuorvaneSDKFuncs table =
        *Library().Function<const CQuorvaneSDKFuncs*()>("QuorvaneSDK_Functions")();
    return table;
}

void QuorvaneSDK::initialize(const Config& config) {
    // Fetched first so that a library that cannot be loaded throws before any callback is stored.
    // The dispatcher in turn precedes the native call, since callbacks posted without one would be
    // dropped.
    const CQuorvaneSDKFuncs& native = cFuncs();
    initializeDispatcher();
    const auto record = Owned(Helper::_createCConfigPtr(config), Helper::_destroyCConfigPtr);
    native.initialize(record.get());
}

void QuorvaneSDK::run(const Checkpoint& checkpoint, OnCheckpointRan onCheckpointRan) {
    const CQuorvaneSDKFuncs& native = cFuncs();
    FreeDroppedActions();
    Helper::awaitCheckpoint(checkpoint.getId(), std::move(onCheckpointRan));
    native.run(NativeCheckpoint(checkpoint).get(), Helper::_internalCOnCheckpointRan);
}

QueryResult QuorvaneSDK::query(const Checkpoint& checkpoint) {
    // The library's record is copied into the result before its owner hands it back. If it is
    // null, the conversion throws.
    const auto result =
        Owned(cFuncs().query(NativeCheckpoint(checkpoint).get()), cFuncs().destroyCQueryResult);
    return Helper::_createQueryResult(result.get());
}

bool QuorvaneSDK::isLoggedIn() {
    return cFuncs().isLoggedIn() != 0;
}

AccountInfo QuorvaneSDK::getAccountInfo() {
    const auto info = Owned(cFuncs().getAccountInfo(), cFuncs().destroyCAccountInfo);
    return Helper::_createAccountInfo(info.get());
}

bool QuorvaneSDK::setLanguage(const std::string& languageCode) {
    return cFuncs().setLanguage(languageCode.c_str()) != 0;
}

bool QuorvaneSDK::isPrivacyOptionsFormRequired() {
    return cFuncs().isPrivacyOptionsFormRequired() != 0;
}

void QuorvaneSDK::showPrivacyOptionsForm(OnPrivacyOptionsFormDismissed onDismissed) {
    Helper::awaitPrivacyOptionsForm(std::move(onDismissed));
    cFuncs().showPrivacyOptionsForm(Helper::_internalCOnPrivacyOptionsFormDismissed);
}

void QuorvaneSDK::trackEvent(const std::string& eventName, const KeyValueMap* parameters) {
    // The array points into `parameters`, which therefore has to outlive only this call. With no
    // parameters, the library gets null and a count of 0.
    std::vector<CKeyValueParam> array = Helper::_toArrayOfCKeyValueParam(parameters);
    cFuncs().trackEvent(eventName.c_str(), array.empty() ? nullptr : array.data(),
                        static_cast<uint32_t>(array.size()));
}

void QuorvaneSDK::getVersion(int& major, int& minor, int& patch, int& build) {
    major = kVersionMajor;
    minor = kVersionMinor;
    patch = kVersionPatch;
    build = kVersionBuild;
}

void QuorvaneSDK::setDispatcher(ActionQueue* dispatcher) {
    const std::lock_guard guard(dispatcherLock);
    _dispatcher = dispatcher;
}

void QuorvaneSDK::dispatch(std::function<void()> action) {
    std::unique_lock guard(dispatcherLock);
    if (_dispatcher) {
        // Enqueued under the lock, so `setDispatcher` cannot return while another thread is still
        // using the old dispatcher.
        _dispatcher->enqueueAction(std::move(action));
        return;
    }
    // Kept rather than destroyed here, as this may be a library thread. The next `run` clears it
    // on the main thread.
    dropped.push_back(std::move(action));
    guard.unlock();
    engine::LogWarning(
        "QVSDK: [quorvanesdk] Dispatcher instance is null. This action will not be dispatched. "
        "Ensure 'QuorvaneSDK.initialize()' method is called first");
}
