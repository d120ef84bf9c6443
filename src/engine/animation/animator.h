#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatedPose;
class ClipPlayer;
class ControllerRun;

/// Runs a controller on its object, after the frame's routines and tweens and before the late updates, and
/// writes every property that the controller's clips name in every frame. Parameters, and the entry into the
/// default state, take effect then and never inside a call. Disabling it freezes the pose; deactivating its
/// object resets states and parameters, and calls no exit hook.
class Animator : public Component {
public:
    /// Clips that somebody else lays over the controller's.
    using Overlay = std::vector<WeightedClip>;

    Animator();
    ~Animator() override;
    static void Describe(Type<Animator>& type);

    const Ref<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh, unless the new one differs only in its clips.
    void SetController(Ref<AnimatorController> value);
    /// Starts again from the default state and the first parameters, and looks up the clips' paths anew.
    void Restart();

    float Speed() const { return speed; }
    /// Multiplies the controller's time. A negative one counts as 0.
    void SetSpeed(float value) { speed = value; }
    bool UsesUnscaledTime() const { return unscaledTime; }
    void SetUnscaledTime(bool value) { unscaledTime = value; }

    /// An unknown parameter reads as 0, and setting it does nothing.
    bool HasParameter(AnimatorId id) const;
    float GetFloat(AnimatorId id);
    int GetInt(AnimatorId id);
    bool GetBool(AnimatorId id) { return GetFloat(id) != 0; }
    void SetFloat(AnimatorId id, float value);
    void SetInt(AnimatorId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorId id) { SetBool(id, true); }
    void ResetTrigger(AnimatorId id) { SetBool(id, false); }

    /// During a cross-fade, the state that is fading in. Before the first update, the default one.
    AnimatorStateInfo CurrentState();
    /// What the controller plays: first the current state's heaviest clip, last those that are fading out.
    std::vector<WeightedClip> CurrentClips();
    /// The first of those; empty if there is none.
    Ref<AnimationClip> CurrentClip();

    /// This animator's own copies, in the order of the states. They are there while it is inactive too.
    template <class T>
    std::vector<std::shared_ptr<T>> Behaviours() {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<StateBehaviour>& behaviour : AllBehaviours()) {
            if (auto wanted = std::dynamic_pointer_cast<T>(behaviour)) {
                found.push_back(std::move(wanted));
            }
        }
        return found;
    }

    /// One more update, with its hooks and events inside the call. Nothing happens on an inactive object.
    void Update(float seconds);

    /// It is mixed in, below the clip player, for as long as the caller keeps it.
    std::shared_ptr<Overlay> AddOverlay();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ClipPlayer;

    static void UpdateAll();
    void JoinList();
    bool LeavesList();
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    /// Null without a controller.
    const std::shared_ptr<ControllerRun>& Run();
    std::vector<std::shared_ptr<StateBehaviour>> AllBehaviours();
    void ResetRun();
    void ForgetClips();
    void WritePose();
    void AddLayer(const std::vector<WeightedClip>& layer);

    static const bool kIsScheduled;

    Ref<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;

    std::shared_ptr<ControllerRun> run;
    std::unique_ptr<AnimatedPose> pose;
    std::vector<std::weak_ptr<Overlay>> overlays;
    Ref<ClipPlayer> player;
    std::vector<WeightedClip> scratch;
    bool holdsClips = false;
    bool isListed = false;
    bool isFrozen = false;  ///< Disabled in the middle of a run.
};

}  // namespace engine
