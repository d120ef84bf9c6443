/*
 * Advances and poses each listed animator in the frame's animation phase. Update moves the
 * controller's run on, then the ClipPlayer, and WritePose mixes the result from the bottom up: the
 * run's clips are one layer, each living overlay is another, and the player comes last. The run
 * and the pose are made when first needed. Steps on the way can run game code, so Update asks
 * again between them whether the animator is alive and its object active.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animated_pose.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/controller_run.h"
#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Those that were enabled or updated since their object became active, in that order.
std::vector<Ref<Animator>>& Listed() {
    // Never freed, so the list can still be used while other static objects are destroyed at exit.
    static auto* animators = new std::vector<Ref<Animator>>;
    return *animators;
}

}  // namespace

const bool Animator::kIsScheduled = Frame::AddSystem(Phase::Animation, 0, &Animator::UpdateAll);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Method("SetTrigger", &Animator::SetTriggerNamed);
}
REGISTER_TYPE(Animator);

void Animator::SetController(Ref<AnimatorController> value) {
    if (value == controller) {
        return;
    }
    controller = std::move(value);
    ForgetClips();
    if (run && !run->SwapClips(controller)) {
        // The member is emptied before Reset runs, so code called from there does not find the old
        // run. Run() makes one for the new controller when it is next asked.
        std::exchange(run, nullptr)->Reset();
    }
}

void Animator::Restart() {
    ResetRun();
    ForgetClips();
}

bool Animator::HasParameter(AnimatorId id) const {
    return controller && controller->Graph()->FindParameter(id);
}

float Animator::GetFloat(AnimatorId id) {
    const float* value = Run() ? run->Parameter(id) : nullptr;
    return value ? *value : 0;
}

int Animator::GetInt(AnimatorId id) {
    return TruncateToInt(GetFloat(id));
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (float* parameter = Run() ? run->Parameter(id) : nullptr) {
        *parameter = std::isfinite(value) ? value : 0;
    }
}

AnimatorStateInfo Animator::CurrentState() {
    return Run() ? run->CurrentState() : AnimatorStateInfo();
}

std::vector<WeightedClip> Animator::CurrentClips() {
    std::vector<WeightedClip> clips;
    if (Run()) {
        run->AppendClips(clips);
    }
    return clips;
}

Ref<AnimationClip> Animator::CurrentClip() {
    const std::vector<WeightedClip> clips = CurrentClips();
    return clips.empty() ? nullptr : clips.front().clip;
}

void Animator::Update(float seconds) {
    auto isActive = [this] { return IsAlive() && Owner()->IsActive(); };
    if (!isActive()) {
        return;
    }
    JoinList();
    // This copy of the pointer keeps the run alive through its own update, even if something it
    // calls sets another controller and empties the member.
    if (const std::shared_ptr<ControllerRun> held = Run()) {
        // A negative speed holds the run still instead of playing it backwards. The player below
        // gets the plain seconds, without this speed.
        const float scaled = seconds * speed;
        held->Update(std::isfinite(scaled) ? std::max(scaled, 0.f) : 0);
    }
    if (isActive() && player && player->IsActiveAndEnabled()) {
        player->Advance(seconds);
    }
    if (isActive()) {
        WritePose();
    }
}

// The list keeps only a weak pointer, so the overlay lasts as long as the caller holds it. After
// that WritePose passes over it, and the next AddOverlay drops the entry.
std::shared_ptr<Animator::Overlay> Animator::AddOverlay() {
    const auto overlay = std::make_shared<Overlay>();
    std::erase_if(overlays, [](const auto& old) { return old.expired(); });
    overlays.push_back(overlay);
    return overlay;
}

void Animator::OnEnable() {
    JoinList();
}

void Animator::JoinList() {
    // Update also comes here for a disabled component that is advanced by hand. Being frozen then
    // lets LeavesList reset its run once the object is inactive.
    isFrozen = !IsEnabled();
    if (!std::exchange(isListed, true)) {
        Listed().push_back(this);
    }
}

void Animator::OnDisable() {
    // If the component is still enabled at this point, its object went inactive and the run is
    // reset. If the component itself was switched off, the run is kept and can go on from where it
    // stopped.
    isFrozen = !IsEnabled();
    if (!isFrozen) {
        ResetRun();
    }
}

void Animator::OnDestroy() {
    ResetRun();
}

// One that a hook activates joins the list, and so has its first pose before it is drawn.
void Animator::UpdateAll() {
    std::vector<Ref<Animator>>& listed = Listed();
    for (size_t i = 0; i < listed.size(); ++i) {
        Animator* animator = listed[i].Get();
        if (animator && animator->IsActiveAndEnabled()) {
            const float seconds = animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
            Guarded(animator, "Animation", [&] { animator->Update(seconds); });
        }
    }
    std::erase_if(listed, [](const Ref<Animator>& animator) { return !animator || animator->LeavesList(); });
}

bool Animator::LeavesList() {
    // A disabled animator stays listed while its object is active, since this is where a later
    // deactivation gets noticed.
    isListed = Owner()->IsActive();
    // A disabled component is not told that its object was deactivated.
    if (!isListed && std::exchange(isFrozen, false)) {
        ResetRun();
    }
    return !isListed;
}

const std::shared_ptr<ControllerRun>& Animator::Run() {
    if (!run && controller) {
        run = std::make_shared<ControllerRun>(this, controller);
    }
    return run;
}

std::vector<std::shared_ptr<StateBehaviour>> Animator::AllBehaviours() {
    return Run() ? run->Behaviours() : std::vector<std::shared_ptr<StateBehaviour>>();
}

void Animator::ResetRun() {
    if (run) {
        run->Reset();
    }
}

void Animator::ForgetClips() {
    holdsClips = false;
    if (pose) {
        pose->ForgetClips();
    }
}

void Animator::WritePose() {
    if (!pose) {
        pose = std::make_unique<AnimatedPose>(Owner());
    }
    // Held once for each controller, until ForgetClips clears the flag, so that a property returns
    // to rest in states whose clips do not animate it.
    if (controller && !std::exchange(holdsClips, true)) {
        for (const Ref<AnimationClip>& clip : controller->Clips()) {
            pose->Hold(clip);
        }
    }
    if (Run()) {
        run->AppendClips(scratch);
        AddLayer(scratch);
        scratch.clear();
    }
    for (const std::weak_ptr<Overlay>& kept : overlays) {
        if (const std::shared_ptr<Overlay> overlay = kept.lock()) {
            AddLayer(*overlay);
        }
    }
    if (player && player->IsActiveAndEnabled()) {
        player->AddTo(*pose);
    }
    pose->Write();
}

void Animator::AddLayer(const std::vector<WeightedClip>& layer) {
    for (const WeightedClip& sample : layer) {
        pose->Add(sample);
    }
    pose->EndLayer();
}

}  // namespace engine
