#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

class BaseObjective;
class UI_ObjectiveHolder;
class VFXScalingParticle;

/// One mission's entry on the objective panel.
class UI_Objective : public QXFComponent {
public:
    static void Describe(Type<UI_Objective>& type);

    using QXFComponent::Init;
    void Init(const Ref<Sprite>& sprite, const std::string& description, const Ref<BaseObjective>& objective);
    void Unlock();
    void ForceClose();
    /// Its unlocking clip must call this: the mission begins only when the particle arrives.
    void PopParticleToVFXPoint();

protected:
    void OnDisable() override;

private:
    void OnObjectiveCompleted();
    Routine CloseAfterAWhile();
    void Trigger(const char* name);

    Ref<Label> objectiveDescription;
    Ref<Image> objectiveImage;
    int showDuration = 5000;  ///< Milliseconds of level time, which stands still during the mission.
    Ref<VFXScalingParticle> particleTemplate;
    Ref<Transform> particleSpawnPoint;
    Ref<UI_ObjectiveHolder> holder;
    Ref<BaseObjective> currentObjective;
};

/// The panel of missions, in a level whose stars are blocked behind them. It unlocks an entry for each.
class UI_ObjectiveHolder : public QXFComponent {
public:
    static void Describe(Type<UI_ObjectiveHolder>& type);

    void InitializeObjective(const Ref<BaseObjective>& objective);
    void UnlockNextObjective();
    /// Lifts the dimming.
    void OnClose();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetUpForLevel();
    Routine ActivateEntries();

    std::vector<Ref<UI_Objective>> objectives;
    Ref<Image> blackFade;
    int objectiveIndex = 0;  ///< The next entry to unlock.
};

/// The play button of the objectives screen.
class PlayButton : public Component {
public:
    static void Describe(Type<PlayButton>& type);

    void OnPlayClicked();
};

/// Marks an object, and does nothing.
class ObjectiveHolder : public Component {};
