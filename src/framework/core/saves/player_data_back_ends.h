/*
 * Supplies the storage behind PlayerData's static functions, which reach it through the virtual
 * methods overridden here. One class works on the preferences, and the other throws from each
 * method.
 */
#pragma once

#include "framework/core/saves/player_data.h"

/// Keeps the player's data in the preferences. A deletion is flushed only by the next write.
class PlayerDataLocal : public PlayerData {
protected:
    void SaveStringInternal(const std::string& key, const std::string& value) override;
    void SaveIntInternal(const std::string& key, int value) override;
    void SaveFloatInternal(const std::string& key, float value) override;
    // The record is stored as a string, so it shares its key with any string saved under the same
    // name.
    void SaveObjectInternal(const std::string& key, const SavedRecord& value) override;
    std::string LoadStringInternal(const std::string& key, const std::string& defaultValue) override;
    int LoadIntInternal(const std::string& key, int defaultValue) override;
    float LoadFloatInternal(const std::string& key, float defaultValue) override;
    // None for an absent key or an empty string; text that is not Base64 throws.
    std::optional<SavedRecord> LoadObjectInternal(const std::string& key) override;
    bool InternalHasKey(const std::string& key) override;
    void InternalDelete(const std::string& key) override;
};

/// The game has no cloud saves: nothing selects this back-end, and it refuses everything.
class PlayerDataCloud : public PlayerData {
protected:
    void SaveStringInternal(const std::string&, const std::string&) override { Refuse(); }
    void SaveIntInternal(const std::string&, int) override { Refuse(); }
    void SaveFloatInternal(const std::string&, float) override { Refuse(); }
    void SaveObjectInternal(const std::string&, const SavedRecord&) override { Refuse(); }
    // No return statement is needed, because Refuse is marked as never returning.
    std::string LoadStringInternal(const std::string&, const std::string&) override { Refuse(); }
    int LoadIntInternal(const std::string&, int) override { Refuse(); }
    float LoadFloatInternal(const std::string&, float) override { Refuse(); }
    std::optional<SavedRecord> LoadObjectInternal(const std::string&) override { Refuse(); }
    bool InternalHasKey(const std::string&) override { Refuse(); }
    void InternalDelete(const std::string&) override { Refuse(); }

private:
    // A std::logic_error is not a std::runtime_error, so LoadRecord does not catch it and mistake
    // the refusal for a damaged record.
    [[noreturn]] static void Refuse() { throw std::logic_error("Cloud saves are not implemented"); }
};
