#pragma once

#include "game/cinematics/director/cinematics_holder.h"
#include "game/cinematics/director/director_controller.h"
#include "game/flow/levels/composition.h"

/// The director of a story told in the middle of a shift by its objective, which plays the timeline on this
/// director itself: it only loads and unloads the story's figures and walking floors.
class TellStoryDirectorController : public DirectorController {
public:
    static void Describe(Type<TellStoryDirectorController>& type);

    eCinematicToPlay GetCinematicToPlay() const override { return eCinematicToPlay::tellstory; }
    /// Made with empty lists when the scene gives none.
    TimelineData* GetTimelineData() override;
    const ::CinematicComposition* CinematicComposition(eCinematicToPlay kind) const override;
    /// Not offered: throws.
    void ReloadCineNavs() override;
    bool OnCinematicCompositionChanged() override { return false; }
    const ::CinematicComposition* CurrentCinematicComposition() const override {
        return &tellStoryComposition;
    }
    std::vector<navMeshForScene> GetNavmeshFor(eCinematicToPlay kind) override;

    void Load();
    /// Only this story's own figures go: other directors share the characters root.
    void Unload();

private:
    ::CinematicComposition tellStoryComposition;
    std::shared_ptr<TimelineData> _timelineData;
};
