/*
 * Switches a pooled picture's animator and images on when it is spawned and off when it is
 * despawned, so that an instance waiting in the pool does not draw its images.
 */
#include "game/guidance/feedback/mood_drop_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/image.h"

REGISTER_TYPE(MoodDrop_UI);

void MoodDrop_UI::OnSpawn() {
    AutoDespawnPoolableComponent::OnSpawn();
    SetShown(true);
}

void MoodDrop_UI::OnDespawn() {
    AutoDespawnPoolableComponent::OnDespawn();
    SetShown(false);
}

void MoodDrop_UI::SetShown(bool shown) {
    if (const Ref<Animator> animator = FindInChildren<Animator>(Search::All)) {
        animator->SetEnabled(shown);
        // Restarted only after being enabled, so a reused instance does not resume its previous
        // run.
        if (shown) {
            animator->Restart();
        }
    }
    for (const Ref<Image>& image : FindAllInChildren<Image>(Search::All)) {
        image->SetEnabled(shown);
    }
}
