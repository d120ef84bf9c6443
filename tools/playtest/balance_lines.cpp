#include "game/floor/score/score_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "session.h"

using namespace engine;

namespace {

/// The day's last star stands at LOW to HIGH % of the score made: a good player who reaches it with much to
/// spare was not asked for care, and one who barely misses it was asked for more than care.
void ExpectTopStarShare(Session&, const Line& line) {
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    if (!level || level->GetStarsCount() == 0) {
        throw Failure("no day with stars is being played");
    }
    const int score = ScoreSystem::Instance()->GetScore();
    if (score <= 0) {
        throw Failure("no points were made");
    }
    const int top = level->GetStarsScore(level->GetStarsCount() - 1);
    const float share = 100.0F * static_cast<float>(top) / static_cast<float>(score);
    if (share < line.Number(0) || share > line.Number(1)) {
        throw Failure(
            Format("{}'s last star at {} is {:.1f} % of the {} made", level->Name(), top, share, score));
    }
}

const bool added = AddVerb("expect top star share LOW HIGH", ExpectTopStarShare);

}  // namespace
