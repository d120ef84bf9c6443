/*
 * Hands each request to the preferences under the key it is given, to which PlayerData has already
 * added any prefix. A save flushes before it returns, so the check that follows in PlayerData
 * reads after the flush.
 */
#include "framework/core/saves/player_data_back_ends.h"

#include "engine/device/preferences.h"

void PlayerDataLocal::SaveStringInternal(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    Preferences::Flush();
}

void PlayerDataLocal::SaveIntInternal(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Flush();
}

void PlayerDataLocal::SaveFloatInternal(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Flush();
}

void PlayerDataLocal::SaveObjectInternal(const std::string& key, const SavedRecord& value) {
    // Save only sets the string, so the flush has to be made here, as for the plain values.
    PrefsSerializer::Save(key, value);
    Preferences::Flush();
}

std::string PlayerDataLocal::LoadStringInternal(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

int PlayerDataLocal::LoadIntInternal(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

float PlayerDataLocal::LoadFloatInternal(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

std::optional<SavedRecord> PlayerDataLocal::LoadObjectInternal(const std::string& key) {
    // Errors from damaged text pass through here, and PlayerData::LoadRecord turns them into a
    // missing record.
    return PrefsSerializer::Load(key);
}

bool PlayerDataLocal::InternalHasKey(const std::string& key) {
    return Preferences::Has(key);
}

void PlayerDataLocal::InternalDelete(const std::string& key) {
    Preferences::Delete(key);
}
