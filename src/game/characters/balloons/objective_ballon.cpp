/*
 * Shows an objective's sprite, passes clicks on as an event and, where a fill image is set, runs
 * that image down until the objective fails. InitWithObjective hands over the objective and starts
 * the time at zero; until then OnUpdate does nothing.
 */
#include "game/characters/balloons/objective_ballon.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/objectives/base_objective.h"

void ObjectiveBallon::Describe(Type<ObjectiveBallon>& type) {
    type.Field("exclamationMark", &ObjectiveBallon::exclamationMark);
    type.Field("objectiveImage", &ObjectiveBallon::objectiveImage);
    type.Field("fillImage", &ObjectiveBallon::fillImage);
    type.Method("OnClic", &ObjectiveBallon::OnClic);
}
REGISTER_TYPE(ObjectiveBallon);

void ObjectiveBallon::ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) {
    objectiveImage->SetEnabled(true);
    objectiveImage->SetSprite(std::move(sprite));
    if (exclamationMark) {
        exclamationMark->SetEnabled(false);
    }
}

Ref<ObjectiveBallon> ObjectiveBallon::InitWithObjective(Ref<BaseObjective> owner) {
    objective = std::move(owner);
    timeSpent = 0;
    return this;
}

void ObjectiveBallon::OnUpdate() {
    if (!fillImage || fillIsEmpty || !objective) {
        return;
    }
    if (timeSpent < objective->appearTime) {
        // Delta is in seconds and the count in milliseconds. With an appearTime of 20000, a
        // timeSpent of 5000 gives a fill of 0.75.
        timeSpent += Time::Delta() * 1000;
        fillImage->SetFillAmount((objective->appearTime - timeSpent) / objective->appearTime);
        return;
    }
    // Set before the event goes out, so that no later update can fail the same objective twice.
    fillIsEmpty = true;
    fillImage->SetFillAmount(0);
    GameEventSystem::Events().objectiveFailed.Invoke(objective);
    Close();
}

void ObjectiveBallon::OnClic() {
    GameEventSystem::Events().objectiveClicked.Invoke(objective);
}
