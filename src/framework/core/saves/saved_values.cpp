/*
 * Caches single values in front of a key-value store. A read goes through `Value`, which asks the
 * virtual `HasValue` whether the cached copy still counts and calls the load delegate if it does
 * not. An assignment updates the cache, calls the save delegate and then `CommitSave`. Values
 * shared by all profiles flush the preferences at that point, while profile values inherit the
 * empty `CommitSave` and instead tie their cache to the current profile. The small classes at the
 * end choose the pair of delegates for their type.
 */
#include "framework/core/saves/saved_values.h"

#include "engine/device/preferences.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/time/date_text.h"

namespace {

constexpr Color kValueColor{0, 1, 0, 1};
constexpr Color kDefaultValueColor{1, 0, 0, 1};

// The branches are chosen at compile time, so `Format` is not instantiated for a date or a bool. A
// bool reads "True" or "False".
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return DateAndTimeText(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return Format("{}", value);
    }
}

/// Gives a function of the preferences, or of `PlayerData`, a delegate's exact shape.
template <auto kFunction>
constexpr auto kDelegate = [](const std::string& key, const auto& value) { return kFunction(key, value); };

// Flags are stored as ints, so the default is turned into 1 or 0 before the load and the result is
// compared with 1. With no stored value a default of true comes back as 1 and gives true; a stored
// 2 gives false.
template <auto kLoadInt>
bool LoadFlag(const std::string& key, const bool& defaultValue) {
    return kLoadInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace

template <class T>
SavedType<T>::SavedType(std::string key, T defaultValue, SaveDelegate save, LoadDelegate load)
    : defaultValue(std::move(defaultValue)), key(std::move(key)), Save(save), Load(load) {}

template <class T>
T SavedType<T>::Value() const {
    // `HasValue` and `SetHasValue` are virtual, so a subclass decides how long the cache lasts.
    // The mark is set after the load: if `Load` throws, the value stays unloaded and the next call
    // tries again.
    if (!HasValue()) {
        value = Load(key, defaultValue);
        SetHasValue(true);
    }
    return value;
}

template <class T>
void SavedType<T>::SetValue(T newValue) {
    // The cache is filled and marked first, so a later `Value` returns the new value without a
    // load. `CommitSave` must follow `Save`, since it flushes what `Save` has just written.
    value = std::move(newValue);
    SetHasValue(true);
    Save(key, value);
    CommitSave();
}

template <class T>
bool SavedType<T>::Equals(const SavedType* other) const {
    // The same object is equal at once, without a load. A null pointer gives false before `typeid`
    // can dereference it, and the values are compared, and loaded if need be, just when the
    // dynamic classes match.
    return other == this || (other && typeid(*other) == typeid(*this) && Equals(*other));
}

template <class T>
bool SavedType<T>::operator==(const SavedType&) const {
    throw std::logic_error("Don't use that");
}

// The hash depends on the key alone, so it needs no load and does not change when a value is
// assigned.
template <class T>
size_t SavedType<T>::GetHashCode() const {
    return key.empty() ? 0 : std::hash<std::string>()(key);
}

template <class T>
std::string SavedType<T>::ToString() const {
    return key + " " + StringExtensions::InColor(TextOf(Value()), kValueColor);
}

template <class T>
void SavedPlayerData<T>::CommitSave() {
    Preferences::Flush();
}

// A variable may be a static and so may be destroyed after the event system. `Exists` is asked
// first so that the destructor does not call into a system that is gone.
template <class T>
PlayerData::ProfileVariable<T>::~ProfileVariable() {
    if (GameEventSystem::Exists()) {
        GameEventSystem::UnregisterFromAllEvents(this);
    }
}

template <class T>
std::string PlayerData::ProfileVariable<T>::ToString() const {
    // One copy serves both the text and the comparison with the default. Red marks a value equal
    // to the default, green one that differs.
    const T current = this->Value();
    return StringExtensions::InCyan(GetKeyForProfile(this->Key(), CurrentProfileIndex())) + " " +
           StringExtensions::InColor(TextOf(current),
                                     current == this->DefaultValue() ? kDefaultValueColor : kValueColor);
}

// Instead of a flag, the cache carries a stamp of the profile index and generation it was loaded
// under. Clearing it stores -1 and 0.
template <class T>
void PlayerData::ProfileVariable<T>::SetHasValue(bool has) const {
    profileIndex = has ? CurrentProfileIndex() : -1;
    profileGeneration = has ? ProfileGeneration() : 0;
}

template <class T>
bool PlayerData::ProfileVariable<T>::HasValue() const {
    // Both parts must match. A value stamped with profile 0 and generation 3 is stale once the
    // current profile is 1, and also if the index is still 0 but the generation has become 4. The
    // generation covers the case where an index stays the same while the data behind it changes.
    return profileIndex == CurrentProfileIndex() && profileGeneration == ProfileGeneration();
}

// The member templates are defined in this source file, so other files can link just the
// instantiations listed here. A new `T` needs its own lines, for `SavedType` as well as for the
// derived template.
template class SavedType<bool>;
template class SavedType<int>;
template class SavedType<float>;
template class SavedType<std::string>;
template class SavedType<DateTime>;
template class SavedPlayerData<bool>;
template class SavedPlayerData<int>;
template class SavedPlayerData<float>;
template class SavedPlayerData<std::string>;
template class PlayerData::ProfileVariable<bool>;
template class PlayerData::ProfileVariable<int>;
template class PlayerData::ProfileVariable<float>;
template class PlayerData::ProfileVariable<std::string>;
template class PlayerData::ProfileVariable<DateTime>;

// The bool converts to 1 or 0 on its way into `SetInt`, which is the form that `LoadFlag` reads
// back.
SavedBool::SavedBool(std::string key, bool defaultValue)
    : SavedPlayerData(std::move(key), defaultValue, kDelegate<Preferences::SetInt>,
                      LoadFlag<Preferences::GetInt>) {}

SavedInt::SavedInt(std::string key, int defaultValue)
    : SavedPlayerData(std::move(key), defaultValue, kDelegate<Preferences::SetInt>,
                      kDelegate<Preferences::GetInt>) {}

SavedFloat::SavedFloat(std::string key, float defaultValue)
    : SavedPlayerData(std::move(key), defaultValue, kDelegate<Preferences::SetFloat>,
                      kDelegate<Preferences::GetFloat>) {}

SavedString::SavedString(std::string key, std::string defaultValue)
    : SavedPlayerData(std::move(key), std::move(defaultValue), kDelegate<Preferences::SetString>,
                      kDelegate<Preferences::GetString>) {}

PlayerData::ProfileBool::ProfileBool(std::string key, bool defaultValue)
    : ProfileVariable(std::move(key), defaultValue, kDelegate<SaveInt>, LoadFlag<LoadInt>) {}

PlayerData::ProfileInt::ProfileInt(std::string key, int defaultValue)
    : ProfileVariable(std::move(key), defaultValue, kDelegate<SaveInt>, kDelegate<LoadInt>) {}

PlayerData::ProfileInt& PlayerData::ProfileInt::operator++() {
    // The sum is made in unsigned arithmetic because signed overflow is undefined: 2147483647
    // becomes -2147483648. Going through `SetValue` saves each increment.
    SetValue(static_cast<int>(static_cast<unsigned>(Value()) + 1));
    return *this;
}

PlayerData::ProfileFloat::ProfileFloat(std::string key, float defaultValue)
    : ProfileVariable(std::move(key), defaultValue, kDelegate<SaveFloat>, kDelegate<LoadFloat>) {}

PlayerData::ProfileString::ProfileString(std::string key, std::string defaultValue)
    : ProfileVariable(std::move(key), std::move(defaultValue), SaveString, LoadString) {}

PlayerData::ProfileDate::ProfileDate(std::string key, DateTime defaultValue)
    : ProfileVariable(std::move(key), defaultValue, SaveObject<DateTime>, LoadObject<DateTime>) {}
