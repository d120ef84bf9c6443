/*
 * Drives the camera from three kinds of timeline track: one places and zooms it, one colours its
 * mask, one shakes it. Each track names the type it binds to and creates a mixer, and on each
 * frame the mixer reads the weights of its clips and acts on the bound object. The controller and
 * the fader blend their clips and fill the missing weight with a resting value, while the shaker
 * does not blend and runs only at full weight. The controller gives up the camera when the intro
 * finishes; the shaker removes its component when a cinematic is skipped or ends.
 */
#include "game/cinematics/tracks/camera/cine_camera_tracks.h"

#include "engine/data/describe.h"
#include "engine/render/screen.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/effects/shake_parameters.h"
#include "game/cinematics/camera/vrax_camera_shakers.h"
#include "game/cinematics/director/cine_director_controller.h"
#include "game/cinematics/effects/cine_black_bar_manager.h"
#include "game/flow/levels/composition.h"
#include "platform/ratio/camera_group.h"

namespace {

constexpr float kFullWeight = 1e-5f;  // How near to 1 a weight must be for a shake.

}  // namespace

void CineCameraControllerBehaviour::Describe(Type<CineCameraControllerBehaviour>& type) {
    type.Field("position", &CineCameraControllerBehaviour::position);
    type.Field("zoomFactor", &CineCameraControllerBehaviour::zoomFactor);
    type.Field("sceneIndex", &CineCameraControllerBehaviour::sceneIndex);
    type.Field("subjectMin", &CineCameraControllerBehaviour::subjectMin);
    type.Field("subjectMax", &CineCameraControllerBehaviour::subjectMax);
}
REGISTER_TYPE(CineCameraControllerBehaviour);
REGISTER_TYPE(CineCameraControllerClip);
REGISTER_TYPE(CineCameraControllerMixerBehaviour);
REGISTER_TYPE(CineCameraControllerTrack);

void CineCameraFaderBehaviour::Describe(Type<CineCameraFaderBehaviour>& type) {
    type.Field("color", &CineCameraFaderBehaviour::color);
}
REGISTER_TYPE(CineCameraFaderBehaviour);
REGISTER_TYPE(CineCameraFaderClip);
REGISTER_TYPE(CineCameraFaderMixerBehaviour);
REGISTER_TYPE(CineCameraFaderTrack);

void CineCameraShakerBehaviour::Describe(Type<CineCameraShakerBehaviour>& type) {
    type.Field("ShakeParameters", &CineCameraShakerBehaviour::ShakeParameters);
    type.Field("shake3D", &CineCameraShakerBehaviour::shake3D);
}
REGISTER_TYPE(CineCameraShakerBehaviour);
REGISTER_TYPE(CineCameraShakerClip);
REGISTER_TYPE(CineCameraShakerMixerBehaviour);
REGISTER_TYPE(CineCameraShakerTrack);

// Camera controller

std::optional<Vector2> CineCameraControllerBehaviour::LayoutOffset() {
    if (!_cineDirector) {
        _cineDirector = CineDirectorController::Instance();
    }
    const CinematicComposition* composition =
        _cineDirector ? _cineDirector->CurrentCinematicComposition() : nullptr;
    if (!composition) {
        return std::nullopt;
    }
    const int offset = sceneIndex * composition->spacingBetweenLocations;
    return Vector2{static_cast<float>(offset), 0};
}

// Without a composition this is the origin, not the clip's own position.
Vector2 CineCameraControllerBehaviour::GetPosition() {
    const std::optional<Vector2> offset = LayoutOffset();
    return offset ? position + *offset : Vector2();
}

std::pair<Vector2, float> CineCameraControllerBehaviour::FittedTo(float baseSize, float aspect,
                                                                  float covered) {
    // World units kept between the subject and the edge of the picture.
    constexpr float kMargin = 0.2f;
    const std::optional<Vector2> offset = LayoutOffset();
    const Vector2 at = offset ? position + *offset : Vector2();
    // Equal corners mean that the clip has no subject to fit. A size or aspect of 0, which the
    // mixer passes for a screen without height, would spoil the divisions below.
    if (!offset || subjectMin == subjectMax || baseSize <= 0 || aspect <= 0) {
        return {at, zoomFactor};
    }
    const Vector2 middle = (subjectMin + subjectMax) * 0.5f + *offset;
    // The absolute value accepts corners given in either order, and the margin keeps both halves
    // above 0, as they are divisors.
    const Vector2 half = glm::abs(subjectMax - subjectMin) * 0.5f + Vector2(kMargin);
    // The covered part is taken off twice, since the view reaches equally far above and below its
    // middle: 0.1 leaves 0.8. The floor keeps the height above 0.
    const float tall = std::max(1 - 2 * covered, 0.01f);
    // Never wider than the game's own view, which the rooms are drawn to fill.
    const float zoom = std::max(std::min({zoomFactor, baseSize * aspect / half.x, baseSize * tall / half.y}),
                                std::min(zoomFactor, 1.f));
    const Vector2 seen(baseSize * aspect / zoom, baseSize * tall / zoom);
    // A subject larger than the view would give a negative leeway and a clamp whose lower end
    // passes its upper one. At 0 the view is centred on the subject instead.
    const Vector2 leeway = glm::max(seen - half, Vector2(0));
    return {glm::clamp(at, middle - leeway, middle + leeway), zoom};
}

const TypeInfo& CineCameraControllerTrack::ClipType() const {
    return TypeOf<CineCameraControllerClip>();
}

// The mixer casts the bound object to this same type, so the two must change together.
const TypeInfo* CineCameraControllerTrack::BindingType() const {
    return &TypeOf<CameraGroup>();
}

std::shared_ptr<TimelineBehaviour> CineCameraControllerTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineCameraControllerMixerBehaviour>();
}

void CineCameraControllerMixerBehaviour::OnCreated() {
    CineMixerBehaviour::OnCreated();
    GameEventSystem::Events().introFinished.AddListener(
        {this, &CineCameraControllerMixerBehaviour::OnIntroFinished}, this);
}

void CineCameraControllerMixerBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CineCameraControllerMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    // Once the intro has finished, a further frame would pull the camera back to the clips' place.
    if (skiped) {
        return;
    }
    if (!_cameraGroup) {
        _cameraGroup = frame.bound.As<CameraGroup>();
    }
    if (!_cameraGroup) {
        return;
    }
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const Ref<CineBlackBarManager> bars = FindOfType<CineBlackBarManager>(Search::All);
    const float covered = bars ? bars->CoveredFraction() : 0;
    Vector2 position;
    float zoom = 0;
    float weights = 0;
    for (const MixerInput& input : Inputs()) {
        auto& clip = input.As<CineCameraControllerBehaviour>();
        const auto [at, closeness] =
            clip.FittedTo(_cameraGroup->orthographicSize, height > 0 ? width / height : 0, covered);
        position += at * input.weight;
        zoom += closeness * input.weight;
        weights += input.weight;
    }
    if (weights == 0) {
        _cameraGroup->SetZoom(1, true);
        position = {};
    } else {
        // The weight that no clip takes counts as zoom 1: a single clip of zoom 2 at weight 0.25
        // gives 1 - 0.25 + 0.5 = 1.25.
        _cameraGroup->SetZoom(1 - weights + zoom, true);
    }
    _cameraGroup->SetPosition(position.x, position.y);
}

void CineCameraControllerMixerBehaviour::OnIntroFinished() {
    skiped = true;
    // The event may come before the first frame has stored the bound group.
    if (!_cameraGroup) {
        _cameraGroup = FindOfType<CameraGroup>();
    }
    const Ref<CineDirectorController> cinematics = CineDirectorController::Instance();
    // The flag above is set in any case, but the view is reset only while the intro is the
    // cinematic to play.
    if (_cameraGroup && cinematics && cinematics->GetCinematicToPlay() == eCinematicToPlay::intro) {
        _cameraGroup->SetZoom(1, true);
        _cameraGroup->SetPosition(0, 0);
    }
}

// Camera fader

const TypeInfo& CineCameraFaderTrack::ClipType() const {
    return TypeOf<CineCameraFaderClip>();
}

const TypeInfo* CineCameraFaderTrack::BindingType() const {
    return &TypeOf<CameraGroup>();
}

std::shared_ptr<TimelineBehaviour> CineCameraFaderTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineCameraFaderMixerBehaviour>();
}

void CineCameraFaderMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    const Ref<CameraGroup> group = frame.bound.As<CameraGroup>();
    if (!group) {
        return;
    }
    Color mixed = Color::Clear();
    float weights = 0;
    for (const MixerInput& input : Inputs()) {
        mixed = mixed + input.As<CineCameraFaderBehaviour>().color * input.weight;
        weights += input.weight;
    }
    // A single clip at weight 0.25 gives a quarter of its colour and three quarters of
    // m_DefaultColor; without clips the default stands alone.
    group->SetMaskColor(mixed + m_DefaultColor * (1 - weights));
}

// Camera shaker

const TypeInfo& CineCameraShakerTrack::ClipType() const {
    return TypeOf<CineCameraShakerClip>();
}

const TypeInfo* CineCameraShakerTrack::BindingType() const {
    return &TypeOf<Transform>();
}

std::shared_ptr<TimelineBehaviour> CineCameraShakerTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineCameraShakerMixerBehaviour>();
}

void CineCameraShakerMixerBehaviour::OnCreated() {
    CineMixerBehaviour::OnCreated();
    auto events = GameEventSystem::Context(this);
    events->cinematicSkipped.AddListener({this, &CineCameraShakerMixerBehaviour::StopAndDestroy});
    events->introFinished.AddListener({this, &CineCameraShakerMixerBehaviour::StopAndDestroy});
    events->outroFinished.AddListener({this, &CineCameraShakerMixerBehaviour::StopAndDestroy});
}

void CineCameraShakerMixerBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
    StopAndDestroy();
}

// Starts one shake when a clip reaches full weight and removes it when none has it. A weight of
// 0.999 is already too far from 1, so a clip that is blending in or out does not shake. Should
// several be at full weight, the last one is taken.
void CineCameraShakerMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    float most = 0;
    const CineCameraShakerBehaviour* candidate = nullptr;
    for (const MixerInput& input : Inputs()) {
        most = std::max(most, input.weight);
        if (std::abs(input.weight - 1) < kFullWeight) {
            candidate = &input.As<CineCameraShakerBehaviour>();
        }
    }
    if (std::abs(most - 1) < kFullWeight) {
        // A finished shake is stopped below but keeps its component, and this test then prevents
        // it from starting again while the clip holds on.
        if (!cineShaker && candidate) {
            StartShake(*candidate, frame.bound);
        }
        // A shake that is over would leave the camera where its last frame put it, off its place, for as
        // long as the clip holds on.
        if (cineShaker && cineShaker->shakeCount() == 0) {
            cineShaker->Stop();
        }
    } else {
        StopAndDestroy();
    }
}

void CineCameraShakerMixerBehaviour::StartShake(const CineCameraShakerBehaviour& candidate,
                                                const Ref<Object>& bound) {
    if (!cameraCpt) {
        cameraCpt = bound.As<Transform>();
    }
    // An unbound track has nothing to shake.
    if (!cameraCpt) {
        return;
    }
    Ref<SceneObject> shaken = cameraCpt->Owner();
    // The shaker goes on the main camera's parent, if there is one, and the camera moves along as
    // its child.
    if (shaken->Name() == "Main Camera" && cameraCpt->Parent()) {
        shaken = cameraCpt->Parent()->Owner();
    }
    if (candidate.shake3D) {
        cineShaker = shaken->Add<VRAX3DCameraShaker>();
    } else {
        cineShaker = shaken->Add<VRAXCineCameraShaker>();
    }
    cineShaker->StartShake(candidate.ShakeParameters);
}

// May be called at any time and repeatedly: without a shaker it does nothing, as on each frame
// below full weight.
void CineCameraShakerMixerBehaviour::StopAndDestroy() {
    if (!cineShaker) {
        return;
    }
    // Stopped before it is destroyed, so that the camera is not left off its place.
    cineShaker->Stop();
    DestroyNow(cineShaker);
    // The empty reference is what lets OnFrame start the next shake.
    cineShaker = {};
}
