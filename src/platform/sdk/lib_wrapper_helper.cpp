/*
 * Converts between the game's records and the library's packed ones, and keeps the game's
 * callbacks until the library calls back. A trampoline, on a library thread, copies what it was
 * given into C++ values and posts an action through `QuorvaneSDK::dispatch`, so the callback
 * itself runs on the main thread. Callbacks for a single answer are moved out of their place
 * first, while those for logging, the global id and audio stay and are looked up when the action
 * runs. One mutex guards all these places.
 */
#include "platform/sdk/lib_wrapper_helper.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "platform/sdk/quorvane_sdk.h"

namespace qvsdk::LibWrapperHelper {
namespace {

// A callback's reference to its target is counted without a lock. So the library's threads only ever move a
// callback: they never copy, test or destroy one.
std::mutex slotLock;
// An empty optional means that nobody listens. The slots for initialization and the privacy form
// are emptied by the first answer, while the other three keep their callback until the next
// `_createCConfigPtr`.
std::optional<OnMessageLogged> _externalOnMessageLogged;
std::optional<OnInitialized> _externalOnInitialized;
std::optional<OnGlobalIdUpdated> _externalOnGlobalIdUpdated;
std::optional<OnAudioChangeRequested> _externalOnAudioChangeRequested;
std::optional<OnPrivacyOptionsFormDismissed> _externalOnPrivacyOptionsFormDismissed;
// A result names only its checkpoint, so overlapping runs of one id are told apart by order alone:
// if A and then B are waiting, the first answer goes to A and the second to B.
std::map<CheckpointId, std::deque<OnCheckpointRan>> _externalOnCheckpointRan;

/// Returns whether the slot now holds a callback.
template <class Callback>
bool Store(std::optional<Callback>& slot, const Callback& callback) {
    const std::lock_guard guard(slotLock);
    // An empty callback becomes `nullopt`, so a filled slot means there is something to call. The
    // assignment copies the new callback and releases the old one, which is why this belongs on
    // the main thread.
    slot = callback ? std::optional(callback) : std::nullopt;
    return slot.has_value();
}

// The callback is moved into the action and the arguments are captured by value, so nothing in it
// depends on the trampoline's stack. With `nullopt` nothing is posted: an answer that nobody
// awaits is dropped.
template <class Callback, class... Args>
void Post(std::optional<Callback> callback, Args... args) {
    if (callback) {
        QuorvaneSDK::dispatch([callback = std::move(*callback), args...] { callback(args...); });
    }
}

/// Empties the slot before anything is posted, as the callback may well fill it again.
template <class Callback>
std::optional<Callback> Take(std::optional<Callback>& slot) {
    const std::lock_guard guard(slotLock);
    // A plain move would leave the optional engaged with a moved-from callback, and a second
    // answer would then post that. The exchange also resets it.
    return std::exchange(slot, std::nullopt);
}

std::optional<OnCheckpointRan> TakeOldestRun(CheckpointId id) {
    const std::lock_guard guard(slotLock);
    // For an id that was never awaited, this adds an empty queue, and the next test then returns
    // `nullopt`.
    std::deque<OnCheckpointRan>& awaited = _externalOnCheckpointRan[id];
    if (awaited.empty()) {
        return std::nullopt;
    }
    // Moved out before the pop, so what the pop destroys on this library thread is only the
    // moved-from callback.
    OnCheckpointRan callback = std::move(awaited.front());
    awaited.pop_front();
    return callback;
}

/// Posts a call of whatever the slot holds by the time the main thread gets to it.
template <class Callback, class... Args>
void PostToSlot(const std::optional<Callback>& slot, Args... args) {
    // Looks only at whether the slot is filled and captures a reference to it, which stays valid
    // because the slots are globals. The action then calls a copy made on the main thread, so a
    // callback that replaces its own slot does not destroy itself while running.
    std::unique_lock guard(slotLock);
    if (!slot) {
        return;
    }
    // `dispatch` takes a mutex of its own. Releasing this one first means the two are not held
    // together, so no lock order has to be kept.
    guard.unlock();
    // Only the main thread writes these slots, so it may read them without the lock.
    QuorvaneSDK::dispatch([&slot, args...] { slot.value_or(Callback())(args...); });
}

// The extra byte is the terminator: "en" takes three. The copy belongs to the caller and must be
// freed with `delete[]`.
const char* CopyString(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Turns a null from the library into an exception before a field is read.
template <class Record>
const Record& Required(const Record* record) {
    if (!record) {
        throw std::runtime_error("QVSDK: the library returned no record");
    }
    return *record;
}

}  // namespace

// Fills the slots before the record exists, so they are ready when the library first sees the
// trampolines. A trampoline is passed only where the game set a callback; otherwise the field is
// null. The strings are copies, so the record does not depend on `config`, and it must go back to
// `_destroyCConfigPtr`.
CConfig* _createCConfigPtr(const Config& config) {
    const bool logs = Store(_externalOnMessageLogged, config.onMessageLogged);
    const bool initialized = Store(_externalOnInitialized, config.onInitialized);
    const bool globalId = Store(_externalOnGlobalIdUpdated, config.onGlobalIdUpdated);
    const bool audio = Store(_externalOnAudioChangeRequested, config.onAudioChangeRequested);
    return new CConfig{
        .defaultAppConfig = CopyString(config.defaultAppConfig),
        .ios = new CIOSConfig{.displayLink = nullptr},
        .languageCode = CopyString(config.languageCode),
        .gdprFlowEnabled = config.gdprFlowEnabled,
        .consentFlowEnabled = config.consentFlowEnabled,
        .debugMode = config.debugMode,
        .logLevel = static_cast<uint8_t>(config.logLevel),
        .crashlyticsLogLevel = static_cast<uint8_t>(config.crashlyticsLogLevel),
        .onMessageLogged = logs ? _internalCOnMessageLogged : nullptr,
        .onInitialized = initialized ? _internalCOnInitialized : nullptr,
        .onGlobalIdUpdated = globalId ? _internalCOnGlobalIdUpdated : nullptr,
        .reserved = nullptr,
        .onAudioChangeRequested = audio ? _internalCOnAudioChangeRequested : nullptr,
    };
}

// Must mirror the allocations above: `delete[]` for the two strings, plain `delete` for the iOS
// part and the record.
void _destroyCConfigPtr(CConfig* record) {
    if (record) {
        delete[] record->defaultAppConfig;
        delete record->ios;
        delete[] record->languageCode;
        delete record;
    }
}

// The size counts strings, so three pairs give 6. It has to match the array exactly, since
// `_destroyCCheckpointPtr` frees by it. A null or empty map gives a null array and 0.
CCheckpoint* _createCCheckpointPtr(const Checkpoint& checkpoint) {
    const KeyValueMap* map = checkpoint.getData().get();
    return new CCheckpoint{
        .id = static_cast<uint8_t>(checkpoint.getId()),
        .data = _toArrayOfCString(map),
        .dataSize = map ? static_cast<uint32_t>(2 * map->Pairs().size()) : 0,
    };
}

void _destroyCCheckpointPtr(CCheckpoint* record) {
    if (record) {
        _freeArrayOfCString(record->data, record->dataSize);
        delete record;
    }
}

const char** _toArrayOfCString(const KeyValueMap* map) {
    if (!map || map->Pairs().empty()) {
        return nullptr;
    }
    // The pairs (a, 1) and (b, 2) become "a", "1", "b", "2". Each string is its own allocation, as
    // is the array.
    const char** array = new const char*[2 * map->Pairs().size()];
    size_t next = 0;
    for (const auto& [key, value] : map->Pairs()) {
        array[next++] = CopyString(key);
        array[next++] = CopyString(value);
    }
    return array;
}

// A null array is fine with a size of 0: the loop is skipped and `delete[]` ignores null.
void _freeArrayOfCString(const char** array, uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) {
        delete[] array[i];
    }
    delete[] array;
}

std::vector<CKeyValueParam> _toArrayOfCKeyValueParam(const KeyValueMap* map) {
    std::vector<CKeyValueParam> array;
    if (map) {
        // The binding must stay a reference, as pointers into a copy would dangle after each pass.
        // Nothing here needs freeing, but the map must stay alive and unchanged while the array is
        // in use.
        for (const auto& [key, value] : map->Pairs()) {
            array.push_back({key.c_str(), value.c_str()});
        }
    }
    return array;
}

// Copies every string, because the record is gone once the library's callback returns. Any
// non-zero byte counts as true.
CheckpointResult _createCheckpointResult(const CCheckpointResult& record) {
    return {
        .checkpointId = static_cast<CheckpointId>(record.checkpointId),
        .canProceed = record.canProceed != 0,
        .shouldNotifyUser = record.shouldNotifyUser != 0,
        .notificationTitle = _intPtrToString(record.notificationTitle),
        .notificationDescription = _intPtrToString(record.notificationDescription),
        .resultCode = static_cast<ResultCode>(record.resultCode),
        .extraPayload = _intPtrToString(record.extraPayload),
    };
}

QueryResult _createQueryResult(const CQueryResult* record) {
    const CQueryResult& result = Required(record);
    return {
        .expectedAction = static_cast<ActionType>(result.expectedAction),
        .resultCode = static_cast<ResultCode>(result.resultCode),
        .extraPayload = _intPtrToString(result.extraPayload),
    };
}

AccountInfo _createAccountInfo(const CAccountInfo* record) {
    const CAccountInfo& info = Required(record);
    return {
        .id = _intPtrToString(info.id),
        .accessToken = _intPtrToString(info.accessToken),
        .refreshToken = _intPtrToString(info.refreshToken),
        .email = _intPtrToString(info.email),
        .emailValidated = info.emailValidated != 0,
        .name = _intPtrToString(info.name),
    };
}

std::string _intPtrToString(const char* text) {
    return text ? text : "";
}

// Has to come before the library is asked to run the checkpoint, or a quick answer would find the
// queue empty and be lost.
void awaitCheckpoint(CheckpointId id, OnCheckpointRan callback) {
    const std::lock_guard guard(slotLock);
    _externalOnCheckpointRan[id].push_back(std::move(callback));
}

// There is one slot, so a second request made before the first is answered replaces its callback.
void awaitPrivacyOptionsForm(OnPrivacyOptionsFormDismissed callback) {
    Store(_externalOnPrivacyOptionsFormDismissed, callback);
}

void _internalCOnMessageLogged(uint8_t logLevel, const char* tag, const char* message) {
    PostToSlot(_externalOnMessageLogged, static_cast<LogLevel>(logLevel), _intPtrToString(tag),
               _intPtrToString(message));
}

void _internalCOnInitialized() {
    Post(Take(_externalOnInitialized));
}

void _internalCOnGlobalIdUpdated(const char* newGlobalId) {
    PostToSlot(_externalOnGlobalIdUpdated, _intPtrToString(newGlobalId));
}

void _internalCOnAudioChangeRequested(uint8_t mute) {
    PostToSlot(_externalOnAudioChangeRequested, mute != 0);
}

void _internalCOnCheckpointRan(CCheckpointResult* record) {
    // Converted first, since the posted action runs after `record` has expired. The id in the
    // result also picks the queue.
    const CheckpointResult result = _createCheckpointResult(*record);
    Post(TakeOldestRun(result.checkpointId), result);
}

void _internalCOnPrivacyOptionsFormDismissed(uint8_t resultCode) {
    Post(Take(_externalOnPrivacyOptionsFormDismissed), static_cast<ResultCode>(resultCode));
}

}  // namespace qvsdk::LibWrapperHelper
