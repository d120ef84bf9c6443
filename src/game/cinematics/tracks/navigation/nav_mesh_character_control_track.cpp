/*
 * Walks a figure along a navigation path during a timeline clip and holds it in place between
 * clips. A clip's behaviour finds its end points, computes the path once, turns clip time into a
 * walked share through an eased curve, and turns that share into a position and a corner to look
 * at. Corners are in the space that ResolveTransform gives, so a position goes back through
 * InverseResolveTransform before it reaches the figure. The mixer moves the figure itself when its
 * inputs have no weight left or the cinematic is skipped, using the same cached target points.
 */
#include "game/cinematics/tracks/navigation/nav_mesh_character_control_track.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/character_behaviour.h"
#include "game/characters/space/plane_proj.h"

namespace {

constexpr float kPaceSlope = 0.7853982f;  // The pace curve's slope where the clip does not ease: pi/4.
constexpr float kSamePoint = 1e-10f;      // Squared distance.
constexpr float kNoWeight = 1e-5f;
constexpr float kNoLength = 1e-5f;

}  // namespace

void NavMeshCharacterControlBehaviour::Describe(Type<NavMeshCharacterControlBehaviour>& type) {
    // Settings only: the points, path, curve and flags that a run works out are not described.
    type.Field("ignorePause", &NavMeshCharacterControlBehaviour::ignorePause);
    type.Field("startObject", &NavMeshCharacterControlBehaviour::startObject);
    type.Field("targetObject", &NavMeshCharacterControlBehaviour::targetObject);
    type.Field("useWorldPosition", &NavMeshCharacterControlBehaviour::useWorldPosition);
    type.Field("forceOrientationOnArrive", &NavMeshCharacterControlBehaviour::forceOrientationOnArrive);
    type.Field("lookAtDirection", &NavMeshCharacterControlBehaviour::lookAtDirection);
}
REGISTER_TYPE(NavMeshCharacterControlBehaviour);
REGISTER_TYPE(NavMeshCharacterControlClip);
REGISTER_TYPE(NavMeshCharacterControlMixerBehaviour);
REGISTER_TYPE(NavMeshCharacterControlTrack);

std::shared_ptr<TimelineBehaviour> NavMeshCharacterControlClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    behaviour = CopyOfSettings();
    return behaviour;
}

// Makes the same test as InverseResolveTransform, so that a point taken there and back passes
// through both conversions or neither. Without a projection, positions pass unchanged.
Vector3 NavMeshCharacterControlBehaviour::ResolveTransform(Vector3 worldPosition) const {
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    return useWorldPosition || !projection ? worldPosition : projection->WorldToNavmesh(worldPosition);
}

Vector3 NavMeshCharacterControlBehaviour::InverseResolveTransform(Vector3 position) const {
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    return useWorldPosition || !projection ? position : projection->NavmeshToWorld(position);
}

namespace {

/// A waypoint that was copied in for this cinematic gets its depth from its height when first used.
Ref<SceneObject> Resolve(const SceneObjectByPath& path) {
    const Ref<SceneObject> found = path.Get();
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    if (found && projection && found->Find<CinematicWaypoint>()) {
        projection->SetPosition(found->GetTransform());
    }
    return found;
}

}  // namespace

Ref<SceneObject> NavMeshCharacterControlBehaviour::StartPoint() {
    // Only a found object is remembered. A missing one is looked up again on the next call, while
    // a found waypoint is projected just once.
    if (!_startPoint) {
        _startPoint = Resolve(startObject);
    }
    return _startPoint;
}

Ref<SceneObject> NavMeshCharacterControlBehaviour::TargetPoint() {
    if (!_targetPoint) {
        _targetPoint = Resolve(targetObject);
    }
    return _targetPoint;
}

const NavigationPath* NavMeshCharacterControlBehaviour::GetPath() {
    // The path is kept even if it has no corners, so points that move after the first successful
    // call do not change it.
    if (thePath) {
        return &*thePath;
    }
    const Ref<SceneObject> target = TargetPoint();
    if (!target) {
        if (!std::exchange(warnedNoPath, true)) {
            LogWarning("Target point has not been set in NavMeshCharacterControlClip");
        }
        return nullptr;
    }
    const Ref<SceneObject> start = StartPoint();
    Vector3 from;
    if (start) {
        from = start->GetTransform()->Position();
    } else if (characterBehaviour) {
        // With no start object the walk begins where the figure stands at this first call, so the
        // character must have been taken before.
        from = characterBehaviour->GetTransform()->Position();
    } else {
        // Nothing is stored here, so a later call can still build the path once the character is
        // known.
        return nullptr;
    }
    thePath =
        Navigation::FindPath(ResolveTransform(from), ResolveTransform(target->GetTransform()->Position()));
    // Measured between the resolved corners, in the same space in which PositionOnPathForRatio
    // measures its stretches.
    pathLength = 0;
    const std::vector<Vector3>& corners = thePath->corners;
    for (size_t k = 1; k < corners.size(); ++k) {
        pathLength += Length(corners[k] - corners[k - 1]);
    }
    return &*thePath;
}

bool NavMeshCharacterControlBehaviour::HasUsablePath() {
    const NavigationPath* path = GetPath();
    return path && path->corners.size() >= 2;
}

Vector3 NavMeshCharacterControlBehaviour::PositionOnPathForRatio(float ratio, Vector3& nextCorner) {
    nextCorner = {};
    const NavigationPath* path = GetPath();
    if (!path || path->corners.empty()) {
        return {};
    }
    const std::vector<Vector3>& corners = path->corners;
    nextCorner = corners.back();
    if (ratio == 0) {
        return corners.front();
    }
    // A path whose corners all coincide has no length to divide by, and counts as walked to its
    // end.
    if (ratio == 1 || pathLength <= 0) {
        return corners.back();
    }
    float before = 0;
    for (size_t k = 1; k < corners.size(); ++k) {
        const float after = before + Length(corners[k] - corners[k - 1]);
        // Each stretch covers the shares a to b of the whole length. With stretches of 3 and 1
        // units, the first covers 0 to 0.75; a ratio of 0.5 gives f = 0.667, a point 2 units along
        // it.
        const float a = before / pathLength;
        const float b = after / pathLength;
        if (ratio <= b) {
            nextCorner = corners[k];
            const float f = a == b ? 0 : Clamp01((ratio - a) / (b - a));
            return corners[k - 1] + (corners[k] - corners[k - 1]) * f;
        }
        before = after;
    }
    // Rounding can leave a ratio just past the last stretch: that is its end.
    return corners.back();
}

Curve NavMeshCharacterControlBehaviour::CreateAnimationCurve() const {
    const auto duration = static_cast<float>(Clip().duration);
    const auto easeIn = static_cast<float>(Clip().easeIn);
    const auto easeOut = static_cast<float>(Clip().easeOut);
    Curve curve;
    // The end keys give a share of 0 at the start and 1 at the end; their slope is flat on a side
    // that eases, so the figure gathers speed or slows down there.
    curve.AddKey({0, 0, 0, easeIn > 0 ? 0 : kPaceSlope});
    curve.AddKey({1, 1, easeOut > 0 ? 0 : kPaceSlope, 0});
    // The inner keys divide by the duration, so a clip without one keeps just the two end keys.
    if (duration <= 0) {
        return curve;
    }
    if (easeIn > 0) {
        // An ease covers half the share that an even pace would in that time. With a duration of 4
        // and an ease-in of 1, the key lies at time 0.25 with share 0.125.
        curve.AddKey({easeIn / duration, 0.5f * easeIn / duration, kPaceSlope, kPaceSlope});
    }
    if (easeOut > 0) {
        // The mirror image at the end: with a duration of 4 and an ease-out of 1, the key lies at
        // 0.75 with share 0.875, leaving 0.125 for slowing down.
        const float at = 1 - easeOut / duration;
        curve.AddKey({at, 0.5f * (at + 1), kPaceSlope, kPaceSlope});
    }
    return curve;
}

void NavMeshCharacterControlBehaviour::OnFrame(const TimelineFrame& frame) {
    TakeCharacterFrom(frame.bound);
    if (!characterBehaviour || !characterBehaviour->GetCharacter()) {
        return;
    }
    const auto duration = static_cast<float>(frame.duration);
    if (ignorePause) {
        if (!std::exchange(sentGoToMessage, true) && TargetPoint()) {
            characterBehaviour->CinematicMoveTo(TargetPoint()->GetTransform()->Position(),
                                                duration > 0 ? pathLength / duration : 0);
        }
        // The position is not written here, since the walk has been handed to the character.
        return;
    }
    const Ref<SceneObject> start = StartPoint();
    const Ref<SceneObject> target = TargetPoint();
    // Start and target in one spot make a clip for standing and facing a direction. It must be
    // caught before the path check, as it needs no path.
    if (start && target &&
        SquaredLength(start->GetTransform()->Position() - target->GetTransform()->Position()) < kSamePoint) {
        characterBehaviour->GetTransform()->SetPosition(start->GetTransform()->Position());
        // Read after the move above, so that the look target is one step from the new place, not
        // the old one.
        const Vector3 standing = ResolveTransform(characterBehaviour->GetTransform()->Position());
        characterBehaviour->SetLookAt(standing + CineLookAtClip::GetNormalizedVector(lookAtDirection), true);
        return;
    }
    // Without a target or a path of two corners the figure stays where it stands.
    if (!HasUsablePath()) {
        return;
    }
    // Built on the first frame that walks and then kept, so the clip's eases are read once.
    if (theCurve.IsEmpty()) {
        theCurve = CreateAnimationCurve();
    }
    const auto time = static_cast<float>(frame.time);
    // A clip without duration puts the figure at the end of the path at once.
    const float ratio = duration > 0 ? theCurve.Evaluate(time / duration) : 1;
    Vector3 nextCorner;
    const Vector3 onPath = PositionOnPathForRatio(ratio, nextCorner);
    const Vector3 world = InverseResolveTransform(onPath);
    const auto easeOut = static_cast<float>(Clip().easeOut);
    if (forceOrientationOnArrive && time > duration - easeOut) {
        // Turns from the walking direction to the final one over the ease-out. With a duration of
        // 4 and an ease-out of 1, h is 0.5 at time 3.5, halfway between both directions.
        const float h = easeOut > 0 ? Clamp01((time - (duration - easeOut)) / easeOut) : 1;
        const Vector3 standing = ResolveTransform(characterBehaviour->GetTransform()->Position());
        Vector3 toward = nextCorner - standing;
        // On top of the corner there is no direction to normalize, so the blend starts from zero.
        toward = Length(toward) <= kNoLength ? Vector3{} : Normalized(toward);
        nextCorner = standing + toward + (CineLookAtClip::GetNormalizedVector(lookAtDirection) - toward) * h;
    }
    characterBehaviour->SetLookAt(nextCorner, false);
    characterBehaviour->GetTransform()->SetPosition(world);
}

const TypeInfo& NavMeshCharacterControlTrack::ClipType() const {
    return TypeOf<NavMeshCharacterControlClip>();
}

std::shared_ptr<TimelineBehaviour> NavMeshCharacterControlTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<NavMeshCharacterControlMixerBehaviour>();
}

void NavMeshCharacterControlMixerBehaviour::OnCreated() {
    CineMixerBehaviour::OnCreated();
    GameEventSystem::Events().cinematicSkipped.AddListener(
        {this, &NavMeshCharacterControlMixerBehaviour::OnCinematicSkipped}, this);
}

void NavMeshCharacterControlMixerBehaviour::OnDestroyed() {
    // The listener points to this mixer, so it has to go when the mixer does.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void NavMeshCharacterControlMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    if (!theCharacterBehaviour) {
        theCharacterBehaviour = frame.bound.As<CharacterBehaviour>();
    }
    if (!theCharacterBehaviour || !theCharacterBehaviour->GetCharacter()) {
        return;
    }
    // The director that plays this graph, not the first one in the scene, which may be an idle story's.
    const double time = Director() ? Director()->Time() : frame.time;
    double best = 0;
    std::optional<Vector3> position;
    Vector3 look;
    float weights = 0;
    for (const MixerInput& input : Inputs()) {
        auto& walk = input.As<NavMeshCharacterControlBehaviour>();
        const double end = input.clip->End();
        // Picks the latest end among walks that are over or within the lead. At time 3, with walks
        // ending at 2 and 5, the first is chosen; at 4.95 the second already is. A walk without a
        // target is passed over, so an earlier one can still hold the figure.
        if (end <= time + kEndLead && end > best && walk.TargetPoint()) {
            best = end;
            position = walk.TargetPoint()->GetTransform()->Position();
            look = walk.forceOrientationOnArrive ? CineLookAtClip::GetLookAtTargetForCharacter(
                                                       theCharacterBehaviour, walk.lookAtDirection)
                                                 : Vector3{};
        }
        // Summed over the inputs whether or not they have ended: a walk that still has weight
        // places the figure itself, and the mixer must not overwrite it.
        weights += input.weight;
    }
    if (std::abs(weights) < kNoWeight && best > 0 && position) {
        theCharacterBehaviour->GetTransform()->SetPosition(*position);
        // A zero look means that the chosen walk asked for no final direction, so the figure keeps
        // the one it has.
        if (SquaredLength(look) >= kSamePoint) {
            theCharacterBehaviour->SetLookAt(look, false);
        }
    }
}

void NavMeshCharacterControlMixerBehaviour::OnCinematicSkipped() {
    // The character is first taken in OnFrame, so a skip before any frame has found one ends here.
    if (!theCharacterBehaviour) {
        LogError("NO CHARACTER ON BEHAVIOUR ");
        return;
    }
    double best = 0;
    for (const MixerInput& input : Inputs()) {
        const double end = input.clip->End();
        // Inputs may come in any order. With ends at 2, 5 and 3, the figure is put on the first
        // target, then on the second, and the third is ignored.
        if (end <= best) {
            continue;
        }
        auto& walk = input.As<NavMeshCharacterControlBehaviour>();
        // A later walk without a target still raises the bar, but leaves the figure where the
        // previous one put it.
        if (walk.TargetPoint()) {
            theCharacterBehaviour->GetTransform()->SetPosition(
                walk.TargetPoint()->GetTransform()->Position());
        }
        theCharacterBehaviour->SetLookAt(CineLookAtClip::GetLookAtTargetForCharacter(
                                             theCharacterBehaviour, CineLookAtClip::lookAtDirection::south),
                                         false);
        best = end;
    }
}
