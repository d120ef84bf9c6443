/*
 * Keeps the player's values in a back-end, under keys that carry the profile's prefix. Loads and
 * saves go through GetKeyForCurrentProfile, which on first use loads the selected profile's index
 * and key list into the variables below. Saving also lists the key, and DeleteProfile walks that
 * list to find what to remove. Selecting or deleting a profile moves the generation on, and then
 * tells listeners through GameEventSystem.
 */
#include "framework/core/saves/player_data.h"

#include "engine/device/preferences.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/saves/player_data_back_ends.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"

namespace {

// Joins the keys in the saved list, so a key must not contain it: "A#B" would be read back as two
// keys.
constexpr char keySeparator = '#';
constexpr const char* profileIndexKey = "PROFILE_INDEX";
constexpr const char* profilesCount = "PROFILE_COUNT";
constexpr const char* profileNameKey = "PROFILE_NAME";
constexpr const char* profileKeyList = "PROFILE_KEYS";
constexpr float kFloatTolerance = 0.00001f;

// Empty until a profile is first needed or selected. LoadProfile then fills it together with the
// key list.
constinit std::optional<int> _currentProfileIndex;
// The selected profile's keys, without prefix. It means nothing while the index above is empty.
constinit std::vector<std::string> _currentProfileKeys;
constinit uint64_t generation = 1;

bool AddOnce(std::vector<std::string>& keys, const std::string& key) {
    const bool isNew = std::ranges::find(keys, key) == keys.end();
    if (isNew) {
        keys.push_back(key);
    }
    return isNew;
}

// Index and list must change together, or new keys would be listed for the wrong profile. The
// index is passed on explicitly, so reading the list does not call CurrentProfileIndex again.
void LoadProfile(int profileIndex) {
    _currentProfileIndex = profileIndex;
    _currentProfileKeys = PlayerData::GetProfileKeys(profileIndex);
}

// Only reports: the save is neither undone nor repeated, and the caller goes on. The message stays
// on screen for an hour.
template <class T>
void ReportMismatch(std::string_view kind, const std::string& profileKey, const T& saved, const T& got) {
    constexpr float kSecondsShown = 3600;
    const std::string message =
        Format("ERROR CHECKING SAVED {} FOR {} saved \"{}\" got \"{}", kind, profileKey, saved, got);
    LogError(message);
    CheatMessages::Display(StringExtensions::InRed(message), kSecondsShown);
}

}  // namespace

void PlayerData::Describe(Type<PlayerData>& type) {
    AddCheat(type, CheatCategory::Data, "ShowProfileKeys", &ShowProfileKeys);
}
REGISTER_TYPE(PlayerData);

// Created at the first call, and owned here for the rest of the run. The reference is to the
// pointer itself, so a derived class could put another back-end in its place.
std::unique_ptr<PlayerData>& PlayerData::Data() {
    static std::unique_ptr<PlayerData> data = std::make_unique<PlayerDataLocal>();
    return data;
}

void PlayerData::SaveString(const std::string& key, const std::string& value) {
    // The key is listed before its value is written. If the save stops in between, the list names
    // a key without a value, and not a value that DeleteProfile would miss.
    const std::string profileKey = GetKeyForCurrentProfile(key, true);
    Data()->SaveStringInternal(profileKey, value);
    if (const std::string got = Data()->LoadStringInternal(profileKey, ""); got != value) {
        ReportMismatch("STRING", profileKey, value, got);
    }
}

void PlayerData::SaveInt(const std::string& key, int value) {
    const std::string profileKey = GetKeyForCurrentProfile(key, true);
    Data()->SaveIntInternal(profileKey, value);
    if (const int got = Data()->LoadIntInternal(profileKey, 0); got != value) {
        ReportMismatch("INT", profileKey, value, got);
    }
}

void PlayerData::SaveFloat(const std::string& key, float value) {
    const std::string profileKey = GetKeyForCurrentProfile(key, true);
    Data()->SaveFloatInternal(profileKey, value);
    // The tolerance is absolute. Near 1 it forgives many steps of rounding, but near 1000
    // neighbouring floats lie about 0.00006 apart, so a single step is reported.
    if (const float got = Data()->LoadFloatInternal(profileKey, 0); std::abs(got - value) > kFloatTolerance) {
        ReportMismatch("FLOAT", profileKey, value, got);
    }
}

void PlayerData::SaveRecord(const std::string& key, const SavedRecord& record) {
    Data()->SaveObjectInternal(GetKeyForCurrentProfile(key, true), record);
}

std::string PlayerData::LoadString(const std::string& key, const std::string& defaultValue) {
    // Loading passes false, so asking for a key that was never saved does not put it on the list.
    return Data()->LoadStringInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

int PlayerData::LoadInt(const std::string& key, int defaultValue) {
    return Data()->LoadIntInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

float PlayerData::LoadFloat(const std::string& key, float defaultValue) {
    return Data()->LoadFloatInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

bool PlayerData::LoadRecord(const std::string& key, const std::function<void(const SavedRecord&)>& decode) {
    const std::string profileKey = GetKeyForCurrentProfile(key, false);
    // Decoding happens inside the try as well, so a record of the wrong kind is handled like
    // unreadable text. A std::logic_error, thrown for a type that cannot be saved, is not caught
    // here and reaches the caller.
    try {
        const std::optional<SavedRecord> record = Data()->LoadObjectInternal(profileKey);
        if (record) {
            decode(*record);
        }
        return record.has_value();
    } catch (const std::runtime_error& error) {
        LogError(Format("The saved object {} cannot be read: {}", profileKey, error.what()));
        Preferences::DiscardDamaged(profileKey);
        return false;
    }
}

bool PlayerData::HasKey(const std::string& key) {
    return Data()->InternalHasKey(GetKeyForCurrentProfile(key, false));
}

void PlayerData::Delete(const std::string& key) {
    // This must come first, because it loads the key list if nothing has done so yet. Otherwise an
    // empty list would be written over the saved one.
    const std::string profileKey = GetKeyForCurrentProfile(key, false);
    std::erase(_currentProfileKeys, key);
    WriteKeyList();
    Data()->InternalDelete(profileKey);
}

int PlayerData::ProfilesCount() {
    const int count = Data()->LoadIntInternal(profilesCount, 0);
    // A count may equal kProfileSlots, 100, when all slots are taken, whereas an index must stay
    // below it, at 99 or less.
    if (count < 0 || count > kProfileSlots) {
        Preferences::DiscardDamaged(profilesCount);
        return 0;
    }
    return count;
}

void PlayerData::SetProfilesCount(int count) {
    Data()->SaveIntInternal(profilesCount, count);
}

int PlayerData::CurrentProfileIndex() {
    if (!_currentProfileIndex) {
        int index = Data()->LoadIntInternal(profileIndexKey, 0);
        if (index < 0 || index >= kProfileSlots) {
            Preferences::DiscardDamaged(profileIndexKey);
            index = 0;
        }
        LoadProfile(index);
    }
    return *_currentProfileIndex;
}

void PlayerData::SetCurrentProfileIndex(int profileIndex) {
    // An empty index equals no number, so the first selection in a run goes through in full, event
    // included, even if it repeats the saved index.
    if (_currentProfileIndex == profileIndex) {
        return;
    }
    Data()->SaveIntInternal(profileIndexKey, profileIndex);
    LoadProfile(profileIndex);
    // Counted up before the event, so that listeners already see the new generation along with the
    // new profile.
    ++generation;
    GameEventSystem::Events().onProfileSelected.Invoke(profileIndex);
}

std::string PlayerData::CurrentProfileName() {
    return GetProfileName(CurrentProfileIndex());
}

void PlayerData::SetCurrentProfileName(const std::string& name) {
    SetProfileName(CurrentProfileIndex(), name);
}

uint64_t PlayerData::ProfileGeneration() {
    return generation;
}

bool PlayerData::HasProfile(int profileIndex) {
    return Data()->InternalHasKey(GetKeyForProfile(profileNameKey, profileIndex));
}

std::string PlayerData::GetProfileName(int profileIndex) {
    return Data()->LoadStringInternal(GetKeyForProfile(profileNameKey, profileIndex), "");
}

void PlayerData::SetProfileName(int profileIndex, const std::string& name) {
    // Read before the write, since afterwards the old name is gone and no change could be noticed.
    const std::string oldName = GetProfileName(profileIndex);
    Data()->SaveStringInternal(GetKeyForProfile(profileNameKey, profileIndex), name);
    if (name != oldName) {
        GameEventSystem::Events().onProfileRenamed.Invoke(profileIndex);
    }
}

void PlayerData::CreateProfile(int profileIndex, const std::string& name) {
    // Spans the whole replacement. DeleteProfile opens a transaction of its own inside this one.
    const Preferences::Transaction together;
    if (HasProfile(profileIndex)) {
        DeleteProfile(profileIndex);
    }
    // With a name that is not empty, listeners hear of a renaming first, while the count is still
    // the old one, and of the creation after that.
    SetProfileName(profileIndex, name);
    // Replacing a profile leaves the count as it was: with three profiles, DeleteProfile makes it
    // 2 and this makes it 3 again.
    SetProfilesCount(ProfilesCount() + 1);
    GameEventSystem::Events().onProfileCreated.Invoke(profileIndex);
}

void PlayerData::DeleteProfile(int profileIndex) {
    if (!HasProfile(profileIndex)) {
        LogWarning(Format("Trying to delete inexisting profile {}", profileIndex));
        return;
    }
    const Preferences::Transaction together;
    // Taken from the saved list and not from the one in memory, so it works for a profile that is
    // not selected.
    std::vector<std::string> keys = GetProfileKeys(profileIndex);
    // These two are written without being listed, so they have to be added by hand. Removing the
    // name is what makes HasProfile false.
    keys.insert(keys.end(), {profileKeyList, profileNameKey});
    for (const std::string& key : keys) {
        Data()->InternalDelete(GetKeyForProfile(key, profileIndex));
    }
    // Otherwise the next profile in this slot would take its keys for listed, and leave them behind in turn.
    if (_currentProfileIndex == profileIndex) {
        _currentProfileKeys.clear();
    }
    ++generation;
    SetProfilesCount(ProfilesCount() - 1);
    // A deleted profile that was selected stays selected; choosing another is left to the callers.
    GameEventSystem::Events().onProfileDeleted.Invoke(profileIndex);
}

bool PlayerData::NameIsValid(const std::string& name, int forProfile, int maxProfileCount) {
    for (int index = 0; index < maxProfileCount; ++index) {
        // The profile's own slot is passed over, so it may keep its name. The comparison is exact:
        // "Red" and "red" are different names.
        if (index != forProfile && GetProfileName(index) == name) {
            return false;
        }
    }
    return !name.empty();
}

// For the key "SCORE", profile 3 gives "Profile_03SCORE" and profile 0 gives plain "SCORE".
// Profile 0 therefore shares its names with the index and count, which have no prefix, and its
// keys must not be called PROFILE_INDEX or PROFILE_COUNT.
std::string PlayerData::GetKeyForProfile(const std::string& key, int profileIndex) {
    return profileIndex > 0 ? Format("Profile_{:02}{}", profileIndex, key) : key;
}

std::string PlayerData::GetKeyForCurrentProfile(const std::string& key, bool addToSet) {
    // Needed before AddOnce: it may load the key list, which would replace one that already held
    // the new key.
    const int profileIndex = CurrentProfileIndex();
    // The list is written only when it grows, so saving a known key again costs no second write.
    if (addToSet && AddOnce(_currentProfileKeys, key)) {
        WriteKeyList();
    }
    return GetKeyForProfile(key, profileIndex);
}

void PlayerData::WriteKeyList() {
    std::string list;
    for (size_t i = 0; i < _currentProfileKeys.size(); ++i) {
        list.append(i > 0 ? 1 : 0, keySeparator).append(_currentProfileKeys[i]);
    }
    // Passing false keeps the list's own key out of the list.
    Data()->SaveStringInternal(GetKeyForCurrentProfile(profileKeyList, false), list);
}

std::string PlayerData::GetRawProfileKeys(int profileIndex) {
    return Data()->LoadStringInternal(GetKeyForProfile(profileKeyList, profileIndex), "");
}

std::vector<std::string> PlayerData::GetProfileKeys(int profileIndex) {
    const std::string list = GetRawProfileKeys(profileIndex);
    std::vector<std::string> keys;
    // "A#B" gives "A" from 0 to 1, then "B" from 2 to 3, and ends as start becomes 4. An empty
    // list gives no keys, not one empty key. The <= keeps an empty last key, as in "A#".
    for (size_t start = 0; !list.empty() && start <= list.size();) {
        const size_t end = std::min(list.find(keySeparator, start), list.size());
        AddOnce(keys, list.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

void PlayerData::ShowProfileKeys() {
    constexpr int kSlotsShown = 5;
    constexpr float kSecondsShown = 30;
    for (int index = 0; index < kSlotsShown; ++index) {
        // The selected profile is shown in the brighter green.
        const Color color = index == CurrentProfileIndex() ? Color{0, 1, 0, 1} : Color{0, 0.66f, 0, 0.66f};
        const std::string name = StringExtensions::InColor(GetProfileName(index), color);
        CheatMessages::Display(Format("Profile {} {} = {}", index, name, GetRawProfileKeys(index)),
                               kSecondsShown);
    }
    LogInfo(StringExtensions::InColor("Current profile keys", Color{1, 0, 1, 1}));
    // The loop above has called CurrentProfileIndex, so the list is loaded by now.
    std::ranges::for_each(_currentProfileKeys, LogInfo);
}
