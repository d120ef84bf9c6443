/*
 * Works out which scenes a level loads, which steps it runs and which location holds it. The scene
 * list starts from the common scenes, gains the level's extras, loses its removals and, in a
 * CutsceneLevel, may gain the intro's scenes last. Steps come from a chain of fallbacks, and the
 * location from a search of the manifest that is remembered once it succeeds.
 */
#include "game/flow/levels/level.h"

#include "engine/data/describe.h"
#include "framework/services/localization/localization.h"
#include "game/cinematics/director/cine_director_controller.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/steps/level_steps_container.h"

REGISTER_ENUM(Level::AllowSkip, Always, AfterFirstTime, Never);

void Level::Describe(Type<Level>& type) {
    type.Field("displayName", &Level::displayName).Annotate(LocalizedTextAttribute{});
    type.Field("levelNumber", &Level::levelNumber);
    type.Field("forbidPause", &Level::forbidPause);
    type.Field("allowCineSkip", &Level::allowCineSkip);
    type.Field("actualLocation", &Level::actualLocation);
    type.Field("levelSteps", &Level::levelSteps);
    type.Field("subObjectives", &Level::subObjectives);
    type.Field("HideScoreBar", &Level::HideScoreBar);
    type.Field("forbidQuickServices", &Level::forbidQuickServices);
    type.Field("extraScenes", &Level::extraScenes);
    type.Field("removeScenes", &Level::removeScenes);
}
REGISTER_TYPE(Level);

Ref<Location> Level::location() const {
    if (!_location) {
        const std::vector<Ref<Location>>& locations = LevelsManifest::Instance()->locations;
        const auto holder = std::ranges::find_if(locations, [this](const Ref<Location>& candidate) {
            // Empty entries of the manifest are skipped. Levels are matched by address, so another
            // asset with the same name does not count.
            return candidate && std::ranges::count(candidate->levelsInLocation, this, &Ref<Level>::Get) > 0;
        });
        // When no location holds the level the cache stays empty, and the next call searches
        // again.
        _location = holder != locations.end() ? *holder : nullptr;
    }
    return _location;
}

Composition Level::GetScenesComposition(const Composition& commonScenes) const {
    // Removal comes last and so wins over the extras: common {a, b} with extra {c} and removed {a,
    // c} leaves {b}.
    return (commonScenes + extraScenes) - removeScenes;
}

void Level::CopyFrom(const ObsoleteComposition& o) {
    // Tested before a field is changed, so a refused record leaves the level as it was. A record
    // with no level at all is refused too.
    if (o.balancing != this) {
        throw std::invalid_argument(Format("Trying to apply composition {}to wrong level {}",
                                           o.balancing ? o.balancing->Name() : "", Name()));
    }
    extraScenes = o.extraScenes;
    removeScenes = o.removeScenes;
    levelSteps = o.levelSteps;
}

int Level::GetDuration() const {
    throw std::logic_error(GetType().Name() + " has no duration");
}

Ref<LevelStepsContainer> Level::GetLevelSteps() const {
    if (levelSteps) {
        return levelSteps;
    }
    if (GameParameters::HasAsset() && GameParameters::Instance()->defaultLevelSteps) {
        return GameParameters::Instance()->defaultLevelSteps;
    }
    const std::vector<const TypeInfo*> types = GetDefaultLevelSteps();
    if (types.empty()) {
        return {};
    }
    // The new container is not stored in levelSteps, so two calls give two objects; a caller that
    // needs the same one again must hold on to it.
    const Ref<LevelStepsContainer> container = Assets::Create<LevelStepsContainer>();
    container->SetElements(types);
    return container;
}

void CutsceneLevel::Describe(Type<CutsceneLevel>& type) {
    type.Field("intro", &CutsceneLevel::intro);
    type.Field("outro", &CutsceneLevel::outro);
}
REGISTER_TYPE(CutsceneLevel);

Composition CutsceneLevel::GetScenesComposition(const Composition& commonScenes) const {
    const Composition own = Level::GetScenesComposition(commonScenes);
    // With cinematics skipped, the director is not even asked and the intro's scenes stay out.
    if (LevelScheduler::ldSkipCinematics) {
        return own;
    }
    switch (CineDirectorController::GetCinematicToPlayAtStart()) {
        case eCinematicToPlay::none:
            return own;
        case eCinematicToPlay::intro:
            // Added after the removals, so removeScenes cannot take out a scene that the intro
            // needs.
            return own + intro.sceneComposition;
        default:
            throw std::out_of_range("A level can only start with its intro");
    }
}

Composition CutsceneLevel::GetAllScenesForBuild() const {
    // Takes in both cinematics, whichever will be played. Adding does not merge, so a path used by
    // both is listed twice.
    return Level::GetAllScenesForBuild() + intro.sceneComposition + outro.sceneComposition;
}
