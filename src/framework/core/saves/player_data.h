#pragma once

#include "framework/core/saves/prefs_serializer.h"

/// What the game remembers for each player profile. Keys are given bare, and are stored under the selected
/// profile's prefix. Every write is flushed; a string or number is also read back and checked.
/// The class is its own back-end's base.
class PlayerData {
public:
    // Defined in "saved_values.h".
    template <class T>
    class ProfileVariable;
    class ProfileBool;
    class ProfileInt;
    class ProfileFloat;
    class ProfileString;
    class ProfileDate;

    static void Describe(Type<PlayerData>& type);
    virtual ~PlayerData() = default;

    static void SaveString(const std::string& key, const std::string& value);
    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static std::string LoadString(const std::string& key, const std::string& defaultValue = "");
    static int LoadInt(const std::string& key, int defaultValue = 0);
    static float LoadFloat(const std::string& key, float defaultValue = 0);
    static bool HasKey(const std::string& key);
    static void Delete(const std::string& key);

    /// `T` is a saved kind; see `PrefsSerializer`.
    template <class T>
    static void SaveObject(const std::string& key, const T& value) {
        SaveRecord(key, PrefsSerializer::Encode(value));
    }
    /// None if it is absent. Also none, with an error, if it is damaged, although `HasKey` is then true.
    template <class T>
    static std::optional<T> LoadObject(const std::string& key) {
        T value{};
        const bool found =
            LoadRecord(key, [&](const SavedRecord& record) { PrefsSerializer::Decode(record, value); });
        return found ? std::optional(value) : std::nullopt;
    }
    template <class T>
    static T LoadObject(const std::string& key, const T& defaultValue) {
        return LoadObject<T>(key).value_or(defaultValue);
    }

    /// A saved index or count beyond them is damaged: the game never makes a profile there.
    static constexpr int kProfileSlots = 100;

    /// How many profiles exist. Their indices may have gaps, so this is no bound on them.
    static int ProfilesCount();
    static void SetProfilesCount(int count);
    static int CurrentProfileIndex();
    /// Any index will do, also one without a profile.
    static void SetCurrentProfileIndex(int profileIndex);
    static std::string CurrentProfileName();
    static void SetCurrentProfileName(const std::string& name);
    /// Changes whenever a profile is selected or deleted, and with it what a key may hold. Never 0.
    static uint64_t ProfileGeneration();

    static bool HasProfile(int profileIndex);
    static std::string GetProfileName(int profileIndex);
    static void SetProfileName(int profileIndex, const std::string& name);
    /// Replaces the one in that slot, if any, and does not select it.
    static void CreateProfile(int profileIndex, const std::string& name);
    static void DeleteProfile(int profileIndex);
    /// Not empty, and borne by no other profile below `maxProfileCount`.
    static bool NameIsValid(const std::string& name, int forProfile, int maxProfileCount);

    static std::string GetKeyForProfile(const std::string& key, int profileIndex);
    /// With `addToSet`, the key is listed among those that go when the profile is deleted.
    static std::string GetKeyForCurrentProfile(const std::string& key, bool addToSet);
    static std::string GetRawProfileKeys(int profileIndex);
    /// Each once, in the order in which they were first written.
    static std::vector<std::string> GetProfileKeys(int profileIndex);
    static void ShowProfileKeys();

protected:
    static std::unique_ptr<PlayerData>& Data();

    virtual void SaveStringInternal(const std::string& key, const std::string& value) = 0;
    virtual void SaveIntInternal(const std::string& key, int value) = 0;
    virtual void SaveFloatInternal(const std::string& key, float value) = 0;
    virtual void SaveObjectInternal(const std::string& key, const SavedRecord& value) = 0;
    virtual std::string LoadStringInternal(const std::string& key, const std::string& defaultValue) = 0;
    virtual int LoadIntInternal(const std::string& key, int defaultValue) = 0;
    virtual float LoadFloatInternal(const std::string& key, float defaultValue) = 0;
    virtual std::optional<SavedRecord> LoadObjectInternal(const std::string& key) = 0;
    virtual bool InternalHasKey(const std::string& key) = 0;
    virtual void InternalDelete(const std::string& key) = 0;

private:
    static void SaveRecord(const std::string& key, const SavedRecord& record);
    static bool LoadRecord(const std::string& key, const std::function<void(const SavedRecord&)>& decode);
    static void WriteKeyList();
};
