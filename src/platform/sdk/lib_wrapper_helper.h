#pragma once

#include "platform/sdk/native.h"
#include "platform/sdk/types.h"

/// Turns the game's records into the library's and back, and holds the callbacks that await the library.
namespace qvsdk::LibWrapperHelper {

/// Also stores the config's callbacks in their slots.
CConfig* _createCConfigPtr(const Config& config);
void _destroyCConfigPtr(CConfig* record);
CCheckpoint* _createCCheckpointPtr(const Checkpoint& checkpoint);
void _destroyCCheckpointPtr(CCheckpoint* record);

/// Copies of the keys and values in turn; null for a null or empty map.
const char** _toArrayOfCString(const KeyValueMap* map);
void _freeArrayOfCString(const char** array, uint32_t size);
/// Points into `map`, which may be null.
std::vector<CKeyValueParam> _toArrayOfCKeyValueParam(const KeyValueMap* map);

CheckpointResult _createCheckpointResult(const CCheckpointResult& record);
/// These two throw on null.
QueryResult _createQueryResult(const CQueryResult* record);
AccountInfo _createAccountInfo(const CAccountInfo* record);
/// Null gives an empty string.
std::string _intPtrToString(const char* text);

void awaitCheckpoint(CheckpointId id, OnCheckpointRan callback);
void awaitPrivacyOptionsForm(OnPrivacyOptionsFormDismissed callback);

// The trampolines, which the library calls on its own threads.
void _internalCOnMessageLogged(uint8_t logLevel, const char* tag, const char* message);
void _internalCOnInitialized();
void _internalCOnGlobalIdUpdated(const char* newGlobalId);
void _internalCOnAudioChangeRequested(uint8_t mute);
void _internalCOnCheckpointRan(CCheckpointResult* record);
void _internalCOnPrivacyOptionsFormDismissed(uint8_t resultCode);

}  // namespace qvsdk::LibWrapperHelper
