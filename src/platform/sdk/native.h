#pragma once

#include <cstddef>
#include <cstdint>

// The library's binary interface. Records are packed, and enumerations and booleans are single bytes.
namespace qvsdk {

constexpr const char* kLibraryName = "quorvanesdk";

struct CCheckpointResult;

using COnMessageLogged = void (*)(uint8_t logLevel, const char* tag, const char* message);
using COnInitialized = void (*)();
using COnGlobalIdUpdated = void (*)(const char* newGlobalId);
using COnCheckpointRan = void (*)(CCheckpointResult* result);
using COnPrivacyOptionsFormDismissed = void (*)(uint8_t resultCode);
using COnAudioChangeRequested = void (*)(uint8_t mute);

#pragma pack(push, 1)

struct CIOSConfig {
    void* displayLink;
};

/// The binding's, and valid only during the call.
struct CConfig {
    const char* defaultAppConfig;
    CIOSConfig* ios;
    const char* languageCode;
    uint8_t gdprFlowEnabled;
    uint8_t consentFlowEnabled;
    uint8_t debugMode;
    uint8_t logLevel;
    uint8_t crashlyticsLogLevel;
    COnMessageLogged onMessageLogged;
    COnInitialized onInitialized;
    COnGlobalIdUpdated onGlobalIdUpdated;
    void (*reserved)();
    COnAudioChangeRequested onAudioChangeRequested;
};

/// The binding's, and valid only during the call.
struct CCheckpoint {
    uint8_t id;
    uint8_t padding[3];
    const char** data;  ///< Keys and values in turn.
    uint32_t dataSize;  ///< The number of strings, not of pairs.
};

/// The library's, and valid only during the callback.
struct CCheckpointResult {
    uint8_t checkpointId;
    uint8_t canProceed;
    uint8_t shouldNotifyUser;
    uint8_t resultCode;
    const char* notificationTitle;
    const char* notificationDescription;
    const char* extraPayload;
};

/// Goes back to `destroyCQueryResult`.
struct CQueryResult {
    uint8_t expectedAction;
    uint8_t resultCode;
    const char* extraPayload;
};

/// Goes back to `destroyCAccountInfo`.
struct CAccountInfo {
    const char* id;
    const char* accessToken;
    const char* refreshToken;
    const char* email;
    uint8_t emailValidated;
    uint8_t padding[3];
    const char* name;
};

struct CKeyValueParam {
    const char* key;
    const char* value;
};

#pragma pack(pop)

/// The table that the export "QuorvaneSDK_Functions" points to.
struct CQuorvaneSDKFuncs {
    void (*initialize)(CConfig* config);
    uint8_t (*setLanguage)(const char* languageCode);
    uint8_t (*isPrivacyOptionsFormRequired)();
    void (*showPrivacyOptionsForm)(COnPrivacyOptionsFormDismissed onDismissed);
    uint8_t (*isLoggedIn)();
    CAccountInfo* (*getAccountInfo)();
    CQueryResult* (*query)(CCheckpoint* checkpoint);
    void (*run)(CCheckpoint* checkpoint, COnCheckpointRan onRan);
    void (*trackEvent)(const char* eventName, CKeyValueParam* params, uint32_t paramCount);
    void (*destroyCAccountInfo)(CAccountInfo* info);
    void (*destroyCQueryResult)(CQueryResult* result);
};

static_assert(sizeof(CIOSConfig) == 8);
static_assert(sizeof(CConfig) == 69 && offsetof(CConfig, onMessageLogged) == 29);
static_assert(sizeof(CCheckpoint) == 16 && offsetof(CCheckpoint, data) == 4);
static_assert(sizeof(CCheckpointResult) == 28 && offsetof(CCheckpointResult, notificationTitle) == 4);
static_assert(sizeof(CQueryResult) == 10 && offsetof(CQueryResult, extraPayload) == 2);
static_assert(sizeof(CAccountInfo) == 44 && offsetof(CAccountInfo, name) == 36);
static_assert(sizeof(CKeyValueParam) == 16);
static_assert(sizeof(CQuorvaneSDKFuncs) == 88);

}  // namespace qvsdk
