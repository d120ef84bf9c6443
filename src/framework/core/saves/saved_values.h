#pragma once

#include "framework/core/saves/player_data.h"

/// A value under one key, loaded on first use and written through on every assignment. Making one touches no
/// storage, so it may be a static. It does not see other writes to its key.
/// `T` is bool, int, float, std::string or DateTime.
template <class T>
class SavedType {
public:
    using SaveDelegate = void (*)(const std::string& key, const T& value);
    using LoadDelegate = T (*)(const std::string& key, const T& defaultValue);

    SavedType(std::string key, T defaultValue, SaveDelegate save, LoadDelegate load);
    virtual ~SavedType() = default;

    const std::string& Key() const { return key; }
    T Value() const;
    void SetValue(T newValue);
    operator T() const { return Value(); }

    /// Whether the two hold the same value.
    bool Equals(const SavedType& other) const { return Value() == other.Value(); }
    /// Likewise, but only for one of exactly the same class.
    bool Equals(const SavedType* other) const;
    /// Always throws: it is unclear whether keys or values are meant.
    bool operator==(const SavedType&) const;
    size_t GetHashCode() const;
    virtual std::string ToString() const;

protected:
    virtual void CommitSave() {}
    virtual void SetHasValue(bool has) const { hasValue = has; }
    virtual bool HasValue() const { return hasValue; }
    const T& DefaultValue() const { return defaultValue; }

private:
    mutable bool hasValue = false;
    mutable T value{};
    T defaultValue;
    std::string key;
    SaveDelegate Save;
    LoadDelegate Load;
};

/// A saved value that all profiles share.
template <class T>
class SavedPlayerData : public SavedType<T> {
public:
    using SavedType<T>::SavedType;

protected:
    void CommitSave() override;
};

/// True only for a stored 1.
class SavedBool : public SavedPlayerData<bool> {
public:
    SavedBool(std::string key, bool defaultValue);
};

class SavedInt : public SavedPlayerData<int> {
public:
    SavedInt(std::string key, int defaultValue);
};

class SavedFloat : public SavedPlayerData<float> {
public:
    SavedFloat(std::string key, float defaultValue);
};

class SavedString : public SavedPlayerData<std::string> {
public:
    SavedString(std::string key, std::string defaultValue);
};

/// A saved value of the selected profile. It loads again after a profile is selected or deleted.
template <class T>
class PlayerData::ProfileVariable : public SavedType<T>, public Tracked {
public:
    using SavedType<T>::SavedType;
    ~ProfileVariable() override;

    std::string ToString() const override;

protected:
    void SetHasValue(bool has) const override;
    bool HasValue() const override;

private:
    mutable int profileIndex = -1;
    mutable uint64_t profileGeneration = 0;
};

/// True only for a stored 1.
class PlayerData::ProfileBool : public ProfileVariable<bool> {
public:
    ProfileBool(std::string key, bool defaultValue);
};

class PlayerData::ProfileInt : public ProfileVariable<int> {
public:
    ProfileInt(std::string key, int defaultValue);

    ProfileInt& operator++();
};

class PlayerData::ProfileFloat : public ProfileVariable<float> {
public:
    ProfileFloat(std::string key, float defaultValue);
};

class PlayerData::ProfileString : public ProfileVariable<std::string> {
public:
    ProfileString(std::string key, std::string defaultValue);
};

class PlayerData::ProfileDate : public ProfileVariable<DateTime> {
public:
    ProfileDate(std::string key, DateTime defaultValue);
};
