#include <filesystem>
#include <fstream>
#include <map>

#include "engine/data/node.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The stars of each day of the shipped week, by day number; challenges replay a day and are left out.
std::map<int, std::vector<int>> StarsOfTheWeek() {
    std::map<int, std::vector<int>> week;
    for (const auto& folder : fs::directory_iterator("content")) {
        const fs::path file = folder.path() / "levels.asset.json";
        if (!fs::exists(file)) {
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        const Node assets = Node::Parse(std::string(std::istreambuf_iterator<char>(in), {}), file);
        for (const Node& asset : assets.At("$assets").AsMap()) {
            const Node* challenge = asset.Find("isChallenge");
            if (asset.At("$class").AsString() != "CustomerLevel" || (challenge && challenge->AsBool())) {
                continue;
            }
            std::vector<int>& stars = week[asset.At("levelNumber").AsInt()];
            for (const Node& score : asset.At("_starScore").AsList()) {
                stars.push_back(score.AsInt());
            }
        }
    }
    return week;
}

// Each day asks a little more than the one before: each of its three stars stands higher in points.
TEST(WeekTest, EveryStarRisesEveryDay) {
    const std::map<int, std::vector<int>> week = StarsOfTheWeek();
    ASSERT_EQ(week.size(), 7U);
    EXPECT_EQ(week.begin()->first, 1);
    const std::vector<int>* before = nullptr;
    for (const auto& [day, stars] : week) {
        ASSERT_EQ(stars.size(), 3U) << "day " << day;
        for (size_t star = 0; before && star < stars.size(); ++star) {
            EXPECT_GT(stars[star], (*before)[star]) << "star " << star + 1 << " of day " << day;
        }
        before = &stars;
    }
}

}  // namespace
}  // namespace engine
