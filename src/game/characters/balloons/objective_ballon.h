#pragma once

#include "game/characters/balloons/balloon.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class BaseObjective;

/// Calls the hero to an objective. With a fill it counts down, and fails the objective when that is empty.
class ObjectiveBallon : public Balloon {
public:
    static void Describe(Type<ObjectiveBallon>& type);

    bool HideInMissions() const override { return false; }
    void ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) override;
    Ref<ObjectiveBallon> InitWithObjective(Ref<BaseObjective> owner);
    void OnClic();

    Ref<BaseObjective> objective;

protected:
    void OnUpdate() override;

private:
    Ref<Label> exclamationMark;
    Ref<Image> objectiveImage;
    Ref<Image> fillImage;
    bool fillIsEmpty = false;
    float timeSpent = 0;  ///< Milliseconds of scaled game time.
};
