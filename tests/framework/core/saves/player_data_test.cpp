/*
 * Exercises saved player data through profiles, cached values and damaged storage. Data goes
 * through PlayerData into Preferences, and the tests look at both ends: the values read back and
 * the raw text stored under each key. Saved values keep what they first read until the profile
 * selection changes, so the order of writes, selections and reads matters throughout. The last
 * test swaps in a store that reads back a fixed number.
 */
#include <sys/wait.h>

#include "engine/data/describe.h"
#include "engine/device/preferences.h"
#include "framework/core/events/event_holder_helper.h"
#include "framework/core/saves/player_data_back_ends.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_messages.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

struct SavedMedal {
    // Registers the fields by name, which lets the object be saved and loaded without code of its
    // own.
    static void Describe(Type<SavedMedal>& type) {
        type.Field("score", &SavedMedal::score);
        type.Field("shown", &SavedMedal::shown);
    }
    bool operator==(const SavedMedal&) const = default;

    int score = 0;
    bool shown = false;
};
REGISTER_TYPE(SavedMedal);

using PlayerDataTest = EngineTest;

TEST_F(PlayerDataTest, ProfilesKeepApartAcrossARestart) {
    const DateTime date(std::chrono::milliseconds(1'750'000'000'123));
    // The child process plays the first run of the game. What it holds in memory is lost on exit,
    // so the parent can only see what reached the folder.
    if (fork() == 0) {
        Preferences::Open(folder);
        PlayerData::CreateProfile(0, "Ann");
        PlayerData::SaveInt("coins", 1);
        PlayerData::CreateProfile(7, "Bo");
        PlayerData::SetCurrentProfileIndex(7);
        PlayerData::SaveInt("coins", 2);
        PlayerData::SaveObject("medal", SavedMedal{-950, true});
        PlayerData::ProfileDate("seen", {}).SetValue(date);
        SavedFloat("volume", 1).SetValue(0.5f);
        // Leaves at once, without running the test framework's cleanup or the remaining tests a
        // second time.
        _exit(0);
    }
    // The parent must wait before opening the folder, or it could read it half written.
    wait(nullptr);
    Preferences::Open(folder);
    EXPECT_EQ(PlayerData::CurrentProfileName(), "Bo");
    EXPECT_EQ(PlayerData::LoadObject<SavedMedal>("medal"), (SavedMedal{-950, true}));
    EXPECT_EQ(PlayerData::ProfileDate("seen", {}).Value(), date);
    // Profile 0 uses plain keys, while profile 7 has a prefix with a two-digit index. A SavedFloat
    // is shared by all profiles, so volume has no prefix although profile 7 was selected. The
    // count is the number of profiles, not the highest index.
    const std::pair<const char*, const char*> stored[] = {
        {"PROFILE_INDEX", "7"},   {"PROFILE_COUNT", "2"},
        {"PROFILE_NAME", "Ann"},  {"PROFILE_KEYS", "coins"},
        {"coins", "1"},           {"volume", "0.5"},
        {"Profile_07coins", "2"}, {"Profile_07PROFILE_KEYS", "coins#medal#seen"}};
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(Preferences::Show(key), value) << key;
    }
    // Ann is taken by another profile, but a profile may keep its own name.
    EXPECT_FALSE(PlayerData::NameIsValid("Ann", 7, 8));
    EXPECT_TRUE(PlayerData::NameIsValid("Bo", 7, 8));
}

TEST_F(PlayerDataTest, NothingCarriesOverToANewProfileInTheSameSlot) {
    std::vector<std::string_view> raised;
    PlayerData::ProfileInt stars("stars", 0);
    PlayerData::CreateProfile(0, "Ann");
    for (const auto& info : EventHolderHelper::EventInfos()) {
        // The copied info keeps the event's name at hand for the callback, while the list is
        // shared by reference and so must outlive the notifications.
        info.event->Observe([&raised, info] { raised.push_back(info.name); });
    }
    for (const char* name : {"Bo", "Cy"}) {
        ++stars;
        // Cleared after the change to stars, so that just the events of CreateProfile remain. The
        // final list is from the second pass, where Cy replaces Bo.
        raised.clear();
        PlayerData::CreateProfile(0, name);
        // The value object was made before these profiles and held 1, so creating a profile has to
        // make it read again.
        EXPECT_EQ(stars.Value(), 0);
    }
    EXPECT_THAT(raised, ElementsAre("onProfileDeleted", "onProfileRenamed", "onProfileCreated"));
    EXPECT_EQ(PlayerData::ProfilesCount(), 1);
}

TEST_F(PlayerDataTest, ASavedValueReadsOnceForEachSelection) {
    const PlayerData::ProfileBool seen("seen", true);
    const SavedBool global("seen", true);
    EXPECT_TRUE(seen && global);
    PlayerData::SaveInt("seen", 2);
    // The write went past the saved value, which still answers with what it read first.
    EXPECT_TRUE(seen);
    PlayerData::SetCurrentProfileIndex(1);
    PlayerData::SetCurrentProfileIndex(0);
    // Leaving the profile and returning causes a new read, and a stored 2 does not count as true.
    // The global value is not tied to the selection and keeps its earlier answer.
    EXPECT_FALSE(seen);
    EXPECT_TRUE(global);
    EXPECT_THROW(static_cast<void>(seen == global), std::logic_error);
    PlayerData::Delete("seen");
    EXPECT_FALSE(PlayerData::HasKey("seen"));
    // Deleting a key also takes it off the profile's list of keys.
    EXPECT_EQ(PlayerData::GetRawProfileKeys(0), "");
}

TEST_F(PlayerDataTest, ADamagedObjectIsAnErrorAndADefault) {
    PlayerData::SaveObject("medal", SavedMedal{5});
    PlayerData::SaveObject("date", DateTime());
    const std::string good = Preferences::GetString("medal");
    // Four kinds of damage: text that is not base64, an object cut short, unrelated content and an
    // object of another type. Cutting 8 characters removes whole base64 groups of four, so the
    // text still decodes and the missing data itself has to be noticed.
    for (const std::string& text : {std::string("not base64!"), good.substr(0, good.size() - 8),
                                    std::string("/////w=="), Preferences::GetString("date")}) {
        Preferences::SetString("medal", text);
        EXPECT_EQ(PlayerData::LoadObject("medal", SavedMedal{9}).score, 9) << text;
        EXPECT_TRUE(TakeError("The saved object medal cannot be read"));
    }
    Preferences::SetString("medal", "");
    // An empty string counts as no saved object.
    EXPECT_FALSE(PlayerData::LoadObject<SavedMedal>("medal"));
}

class DriftingStore : public PlayerDataLocal {
public:
    // Replaces the store behind PlayerData, so the saves that follow are checked against this one.
    static void Install() { Data() = std::make_unique<DriftingStore>(); }

    // Ignores what was written, so a save agrees with its check only when the value is close to
    // 0.25.
    float LoadFloatInternal(const std::string&, float) override { return 0.25f; }
};

TEST_F(PlayerDataTest, AWriteThatDoesNotReadBackIsReported) {
    DriftingStore::Install();
    PlayerData::SaveFloat("speed", 0.250001f);
    PlayerData::SaveFloat("speed", NAN);
    PlayerData::SaveFloat("speed", 0.5f);
    // Only the third save is reported: 0.250001 is within the tolerance, and NaN, which never
    // equals anything, raises no error.
    EXPECT_THAT(TakeErrors(), ElementsAre("ERROR CHECKING SAVED FLOAT FOR speed saved \"0.5\" got \"0.25"));
    EXPECT_EQ(CheatMessages::Messages().at(0).lifeTime, 3600);
}

}  // namespace
