/*
 * Checks the lookups of GameParameters at the ends of their tables, the resolving of a caller
 * class from its name, and the difficulty that is stored with each player profile. The first two
 * work on a local GameParameters, the last on the shared instance read from content.
 */
#include "framework/core/saves/player_data.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/game_difficulty.h"
#include "game/flow/parameters/game_parameters.h"
#include "support/engine_test.h"

namespace {

using ParametersTest = EngineTest;

TEST_F(ParametersTest, CombosStartAtTheirFirstEntryAndStayAtTheLast) {
    GameParameters parameters;
    parameters.checkoutComboScore = parameters.serviceChainComboScore = {10, 20, 30};
    parameters.stationaryCheckoutGoldenComboScore = {5, 6};
    // Each row is the combo and its checkout, golden and chain score. The checkout table begins at
    // combo 2 and the chain table at combo 1, so combo 2 gives 10 and 20. Below its start the
    // golden table gives its first entry, where the other two give 0.
    const std::array<int, 4> cases[] = {
        {0, 0, 5, 0}, {1, 0, 5, 10}, {2, 10, 5, 20}, {4, 30, 6, 30}, {9, 30, 6, 30}};
    for (const auto& [combo, checkout, golden, chain] : cases) {
        EXPECT_EQ(parameters.ScoreForCheckoutCombo(combo), checkout);
        EXPECT_EQ(parameters.ScoreForGoldenStationaryCheckoutCombo(combo), golden);
        EXPECT_EQ(parameters.ScoreForServiceChainCombo(combo), chain);
    }
    EXPECT_EQ(parameters.TextForCheckoutCombo(1), "");
    EXPECT_THROW(parameters.GetTemplateForGesture(GestureType::LoopSwipe), std::runtime_error);
}

TEST_F(ParametersTest, ACallerOfAnotherKindIsRefusedAndAnUnknownOneIsNone) {
    GameParameters parameters;
    auto name = [&](std::string className) {
        parameters.customerCallerType.fullTypeName = std::move(className);
        // Assigning the name doesn't resolve it; this hook does, as it would after a load.
        parameters.customerCallerType.OnAfterDeserialize();
    };
    name("Nobody");
    // An unknown class counts as no caller, while a known class of the wrong kind is an error.
    EXPECT_EQ(parameters.GetCustomerCaller(), nullptr);
    name("GameDifficulty");
    EXPECT_THAT([&] { parameters.GetCustomerCaller(); },
                testing::ThrowsMessage<std::runtime_error>("GameDifficulty isn't a ICustomerCaller"));
}

TEST_F(ParametersTest, EachProfileKeepsItsOwnDifficulty) {
    WriteContent("Parameters/GameParameters.asset.json", R"({"$class": "GameParameters", "difficultyLevels": [
        {"internalName": "easy", "levelsDurationMultiplier": 1.5}, {"internalName": "hard"}]})");
    const auto& presets = GameParameters::Instance()->difficultyLevels;
    // Without a choice in any profile there is still a difficulty, one that isn't in the presets.
    EXPECT_EQ(GameDifficulty::Current()->internalName, "default");
    for (const int profile : {0, 1}) {
        PlayerData::CreateProfile(profile, std::to_string(profile));
        PlayerData::SetCurrentProfileIndex(profile);
        // SetCurrent writes to the current profile, so the profile has to be switched first.
        GameDifficulty::SetCurrent(presets[profile]);
    }
    EXPECT_EQ(GameDifficulty::Current(), presets[1]);
    PlayerData::SetCurrentProfileIndex(0);
    EXPECT_EQ(GameDifficulty::Current(), presets[0]);
    // Profile 0 plays on easy, which stretches the default 300000 ms by 1.5.
    EXPECT_EQ(CustomerLevel().GetDuration(), 450000);
}

}  // namespace
