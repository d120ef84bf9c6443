/*
 * Two steps that bring the map up to date after a shift, one showing a win and the other opening
 * the next day. Each handles at most one day per run, the first that fits in the order
 * FindAllOfType returns them.
 */
#include "game/frontend/world_map/world_map_steps.h"

#include "engine/data/describe.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"

REGISTER_TYPE(LevelSuccessAnimationWorldMapStep);
REGISTER_TYPE(UnlockNextLevelWorldMapStep);

namespace {

LevelResult ResultOf(const WorldMapDayButton_UI& day) {
    return ScoreSystem::HasLevelResult(day.GetLevel())
               ? ScoreSystem::GetLevelResult(day.GetLevel()).value_or(LevelResult())
               : LevelResult();
}

// One difference between won and shown is enough: 3 stars reached with 1 shown before is news.
bool HasNews(const LevelResult& result) {
    return result.finished != result.reallyFinished || result.mouseFound != result.mouseDisplayedOnMap ||
           result.starsReached != result.starsPreviouslyReached;
}

}  // namespace

Routine LevelSuccessAnimationWorldMapStep::Run(Ref<WorldMapScheduler> /*scheduler*/) {
    for (const Ref<WorldMapDayButton_UI>& day : FindAllOfType<WorldMapDayButton_UI>()) {
        if (!day->GetLevel()) {
            LogError(SceneObjectExtensions::HierarchyPath(day) + " has no level");
        } else if (HasNews(ResultOf(*day))) {
            co_await Seconds(day->animationDelay);
            // Waits for the whole animation, then stops; news on further days is left for another
            // run.
            co_await day->ButtonAnimation();
            co_return;
        }
    }
}

Routine UnlockNextLevelWorldMapStep::Run(Ref<WorldMapScheduler> /*scheduler*/) {
    const std::vector<Ref<WorldMapDayButton_UI>> days = FindAllOfType<WorldMapDayButton_UI>();
    co_await NextFrame();
    for (const Ref<WorldMapDayButton_UI>& day : days) {
        // A day with no mustBeCompleted is never opened here. UnlockLevel is not awaited, so the
        // step ends while the unlock may still be playing.
        if (!ScoreSystem::HasLevelResult(day->GetLevel()) && day->mustBeCompleted &&
            ResultOf(*day->mustBeCompleted).finished && !day->unlockedButtonGroup->IsActiveSelf()) {
            day->UnlockLevel();
            co_return;
        }
    }
}
