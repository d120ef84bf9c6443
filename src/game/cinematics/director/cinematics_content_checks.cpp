// What checkcontent asks of the levels' cinematics beyond each holder's own rules.

#include "engine/data/content_check.h"
#include "engine/data/object_loader.h"
#include "game/cinematics/director/cinematics_holder.h"
#include "game/flow/levels/level.h"

namespace {

bool HoldsAnOutro(const ScenePath& path) {
    bool found = false;
    for (const Ref<SceneObject>& root : ReadSceneObjects(path.path)) {
        for (const Ref<CinematicsHolder>& holder : root->FindAllInChildren<CinematicsHolder>(Search::All)) {
            found = found || holder->HasOutro();
        }
        DestroyNow(root);
    }
    return found;
}

/// Only an outro's end marks a level as seen, so without one the skip is never offered.
void CheckSkipAfterFirstTime() {
    for (const Ref<Level>& level : Assets::LoadAll<Level>("")) {
        if (level->allowCineSkip == Level::AllowSkip::AfterFirstTime &&
            std::ranges::none_of(level->extraScenes.scenePaths, HoldsAnOutro)) {
            ContentCheck::Report(*level,
                                 "it allows skipping its cinematics once seen, but has no outro to be seen");
        }
    }
}

const bool added = ContentCheck::Add(CheckSkipAfterFirstTime);

}  // namespace
