/*
 * Drives a bound figure from timeline clips: its face, the props in its hands, where it looks, how
 * flat it is drawn and which cinematic animations it plays. A track names its clip type and makes
 * the mixer; on a frame, the mixer weighs its inputs' settings and passes the outcome to the
 * figure. Mixers carry state from frame to frame, such as the figure, the props made and the list
 * last played, so a result can depend on earlier frames. The expression, props and unflatten
 * mixers also undo their effect when the cinematic is skipped, and drop their event listeners when
 * destroyed.
 */
#include "game/cinematics/tracks/character/cine_character_tracks.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/assembly/customizable_character.h"
#include "game/characters/character.h"
#include "game/characters/character_behaviour.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/guidance/materials/character_shadow.h"
#include "game/guidance/materials/head_group.h"

namespace {

constexpr float kUnflattenWeight = 0.9f;  // Above it, a clip's settings hold.
// Below this total, the unflatten track counts as having no clip on, and blinking returns to
// automatic.
constexpr float kNoWeight = 0.001f;
// Keeps the look-at mean from being divided by a total of zero or nearly zero; such a frame is
// treated as a gap between clips.
constexpr float kLookAtNoWeight = 1e-5f;

}  // namespace

void CineCharacterExpressionBehaviour::Describe(Type<CineCharacterExpressionBehaviour>& type) {
    // fromExpression is left out because it is not a setting: the mixer captures it from the
    // figure during playback.
    type.Field("facialExpression", &CineCharacterExpressionBehaviour::facialExpression);
}
REGISTER_TYPE(CineCharacterExpressionBehaviour);
REGISTER_TYPE(CineCharacterExpressionClip);
REGISTER_TYPE(CineCharacterExpressionMixerBehaviour);
REGISTER_TYPE(CineCharacterExpressionTrack);

void CineCharacterPropsBehaviour::Describe(Type<CineCharacterPropsBehaviour>& type) {
    type.Field("leftHandProp", &CineCharacterPropsBehaviour::leftHandProp);
    type.Field("rightHandProp", &CineCharacterPropsBehaviour::rightHandProp);
}
REGISTER_TYPE(CineCharacterPropsBehaviour);
REGISTER_TYPE(CineCharacterPropsClip);
REGISTER_TYPE(CineCharacterPropsMixerBehaviour);
REGISTER_TYPE(CineCharacterPropsTrack);

REGISTER_ENUM(CineLookAtClip::lookAtDirection, north, northEast, east, southEast, south, southWest, west,
              northWest, angle, transform);
void CineLookAtClip::Describe(Type<CineLookAtClip>& type) {
    type.Field("direction", &CineLookAtClip::direction);
}
REGISTER_TYPE(CineLookAtClip);
REGISTER_TYPE(CineLookAtBehaviour);
REGISTER_TYPE(CineLookAtMixerBehaviour);
REGISTER_TYPE(CineLookAtTrack);

void CineUnflattenBehaviour::Describe(Type<CineUnflattenBehaviour>& type) {
    type.Field("placeHolderAutoBlink", &CineUnflattenBehaviour::placeHolderAutoBlink);
    type.Field("isUnflatten", &CineUnflattenBehaviour::isUnflatten);
    type.Field("characterMaterial", &CineUnflattenBehaviour::characterMaterial);
    type.Field("outfitMaterials", &CineUnflattenBehaviour::outfitMaterials);
    type.Field("use3DShadow", &CineUnflattenBehaviour::use3DShadow);
    type.Field("keepOutline", &CineUnflattenBehaviour::keepOutline);
}
REGISTER_TYPE(CineUnflattenBehaviour);
REGISTER_TYPE(CineUnflattenClip);
REGISTER_TYPE(CineUnflattenMixerBehaviour);
REGISTER_TYPE(CineUnflattenTrack);

void PauseAnimationSetterClip::Describe(Type<PauseAnimationSetterClip>& type) {
    // template_ is not described here, as CreateBehaviour fills its list from these two fields.
    type.Field("AnimationToPlay", &PauseAnimationSetterClip::AnimationToPlay);
    type.Field("extraAnimations", &PauseAnimationSetterClip::extraAnimations);
}
REGISTER_TYPE(PauseAnimationSetterClip);
REGISTER_TYPE(PauseAnimationSetterBehaviour);
REGISTER_TYPE(PauseAnimationSetterMixerBehaviour);
REGISTER_TYPE(PauseAnimationSetterTrack);

namespace {

/// The bound figure, kept from its first frame.
Ref<Character> CharacterOf(Ref<CharacterBehaviour>& kept, const Ref<Object>& bound) {
    // The cast is tried again on later frames until it succeeds. After that the kept figure is
    // used even if the track's binding changes.
    if (!kept) {
        kept = bound.As<CharacterBehaviour>();
    }
    return kept ? kept->GetCharacter() : Ref<Character>{};
}

}  // namespace

// Expression

const TypeInfo& CineCharacterExpressionTrack::ClipType() const {
    return TypeOf<CineCharacterExpressionClip>();
}

std::shared_ptr<TimelineBehaviour> CineCharacterExpressionTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineCharacterExpressionMixerBehaviour>();
}

void CineCharacterExpressionMixerBehaviour::OnCreated() {
    CineMixerBehaviour::OnCreated();
    // A frame adds at most one entry per input, and clear() keeps the capacity, so OnFrame can
    // refill the list without allocating.
    weights.reserve(Inputs().size());
    GameEventSystem::Events().cinematicSkipped.AddListener(
        {this, &CineCharacterExpressionMixerBehaviour::OnCinematicSkipped}, this);
}

void CineCharacterExpressionMixerBehaviour::OnDestroyed() {
    // The listener was registered with this mixer as its owner and points back to it, so it must
    // be removed before the mixer is gone.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CineCharacterExpressionMixerBehaviour::OnCinematicSkipped() {
    // A skip can arrive before any frame has bound a figure.
    if (characterBehaviour && characterBehaviour->GetCharacter()) {
        characterBehaviour->GetCharacter()->ClearCurrentFacialExpression();
    }
}

void CineCharacterExpressionMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    const Ref<Character> character = CharacterOf(characterBehaviour, frame.bound);
    if (!character) {
        return;
    }
    weights.clear();
    for (const MixerInput& input : Inputs()) {
        if (input.weight <= 0) {
            continue;
        }
        auto& clip = input.As<CineCharacterExpressionBehaviour>();
        // One weighted clip without a face clears the expression and ends the frame, even if other
        // inputs have a face to blend.
        if (!clip.facialExpression || !clip.facialExpression->settings) {
            character->ClearCurrentFacialExpression();
            return;
        }
        // The start face is taken once per clip, before this frame's blend is applied. Taking it
        // again on later frames would capture a half-blended face and make the ease chase itself.
        // The mesh is read only when the figure has no current expression settings.
        if (!clip.fromExpression) {
            clip.fromExpression = character->GetCurrentFacialExpressionSettings();
            if (!clip.fromExpression) {
                clip.fromExpression = character->GenerateFacialExpressionSettingsFromSkinnedMesh();
            }
        }
        weights.push_back({input.weight, clip.fromExpression, clip.facialExpression->settings});
    }
    if (weights.empty()) {
        character->ClearCurrentFacialExpression();
        return;
    }
    // This is logged but not fatal: the blend below uses the first two entries in input order and
    // ignores the rest.
    if (weights.size() > 2) {
        LogError("More than two expressions to blend on character " + character->Owner()->Name());
    }
    std::shared_ptr<FacialExpression::Settings> face;
    // A lone clip's weight is the blend factor itself: at 0.3 the face is 30% of the way from the
    // start face to the clip's own.
    if (weights.size() == 1) {
        // A head without the shapes has no start face: it takes the clip's face as it stands.
        const WeightFacial& only = weights[0];
        face = only.from ? FacialExpression::Settings::Lerp(*only.from, *only.expression, only.weight)
                         : only.expression;
    } else {
        // The weights need not sum to 1, so the second one's share is worked out: 0.2 and 0.6 give
        // t = 0.6 / 0.8 = 0.75. Both are above zero here, so the divisor is too. Start faces play
        // no part in an overlap.
        const float t = weights[1].weight / (weights[0].weight + weights[1].weight);
        face = FacialExpression::Settings::Lerp(*weights[0].expression, *weights[1].expression, t);
    }
    character->SetCurrentFacialExpressionSettings(face);
}

// Props

const TypeInfo& CineCharacterPropsTrack::ClipType() const {
    return TypeOf<CineCharacterPropsClip>();
}

std::shared_ptr<TimelineBehaviour> CineCharacterPropsTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineCharacterPropsMixerBehaviour>();
}

void CineCharacterPropsMixerBehaviour::OnCreated() {
    CineMixerBehaviour::OnCreated();
    GameEventSystem::Events().cinematicSkipped.AddListener(
        {this, &CineCharacterPropsMixerBehaviour::DestroyProps}, this);
}

void CineCharacterPropsMixerBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CineCharacterPropsMixerBehaviour::DestroyProps() {
    // Runs both on a skip and on frames with no clip at full weight, so either prop may be absent.
    // Clearing the handles lets a later clip make its props anew.
    if (_currentLeftHandProp) {
        DestroyNow(_currentLeftHandProp);
    }
    if (_currentRightHandProp) {
        DestroyNow(_currentRightHandProp);
    }
    _currentLeftHandProp = {};
    _currentRightHandProp = {};
}

namespace {

/// Everything that a hand holds goes at the end of the frame.
void EmptyHand(const Ref<Transform>& hand) {
    if (!hand) {
        return;
    }
    for (const Ref<Transform>& child : hand->Children()) {
        Destroy(child->Owner());
    }
}

}  // namespace

void CineCharacterPropsMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    const Ref<CharacterBehaviour> bound = frame.bound.As<CharacterBehaviour>();
    if (!bound) {
        return;
    }
    if (!_character) {
        _character = bound->GetCharacter();
    }
    if (!_character) {
        return;
    }
    const CineCharacterPropsBehaviour* full = nullptr;
    for (const MixerInput& input : Inputs()) {
        // The comparison is exact: a clip still easing at 0.99 does not count, and its props are
        // not made yet. If several inputs are at full weight, the last one wins.
        if (input.weight == 1.0f) {
            full = &input.As<CineCharacterPropsBehaviour>();
        }
    }
    if (!full) {
        DestroyProps();
        return;
    }
    // The handle doubles as a "made already" mark; without that test a new prop would be made on
    // every frame of the clip.
    if (full->leftHandProp && !_currentLeftHandProp && _character->leftHand) {
        _currentLeftHandProp = Instantiate(full->leftHandProp, _character->leftHand);
    }
    if (full->rightHandProp && !_currentRightHandProp && _character->rightHand) {
        _currentRightHandProp = Instantiate(full->rightHandProp, _character->rightHand);
    }
    // An empty template means an empty hand, so this removes whatever is parented to it, including
    // things this mixer did not make.
    if (!full->rightHandProp) {
        EmptyHand(_character->rightHand);
    }
    if (!full->leftHandProp) {
        EmptyHand(_character->leftHand);
    }
}

// Look-at

Vector3 CineLookAtClip::GetNormalizedVector(lookAtDirection direction) {
    // Only the x and z axes are used, so a look target stays at the height of the figure's own
    // position.
    switch (direction) {
        case lookAtDirection::north:
        case lookAtDirection::angle:
            return {0, 0, 1};
        case lookAtDirection::northEast:
            return {0.5f, 0, 0.5f};
        case lookAtDirection::east:
            return {1, 0, 0};
        case lookAtDirection::southEast:
            return {0.5f, 0, -0.5f};
        case lookAtDirection::south:
            return {0, 0, -1};
        case lookAtDirection::southWest:
            return {-0.5f, 0, -0.5f};
        case lookAtDirection::west:
            return {-1, 0, 0};
        case lookAtDirection::northWest:
            return {-0.5f, 0, 0.5f};
        case lookAtDirection::transform:
            return {};
    }
    return {};
}

Vector3 CineLookAtClip::GetLookAtTargetForCharacter(const Ref<CharacterBehaviour>& character,
                                                    lookAtDirection direction) {
    if (!character) {
        LogWarning("Character may be null in LookAt track");
        return {};
    }
    // The target is a point in the world, not a direction: a figure at (2, 0, 3) looking northEast
    // gets (2.5, 0, 3.5).
    return character->GetTransform()->Position() + GetNormalizedVector(direction);
}

std::shared_ptr<TimelineBehaviour> CineLookAtClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    // The mixer reads the behaviour, not the clip, so the direction has to be copied over here.
    auto made = std::make_shared<CineLookAtBehaviour>();
    made->direction = direction;
    return made;
}

Vector3 CineLookAtBehaviour::GetDirectionForCharacter(const Ref<CharacterBehaviour>& character) const {
    // GetNormalizedVector gives a zero vector for `transform`, which would put the target on the
    // figure itself, so south is filled in here. Without a figure the call below logs the warning
    // and returns the origin.
    if (direction == CineLookAtClip::lookAtDirection::transform && character) {
        return character->GetTransform()->Position() + Vector3{0, 0, -1};
    }
    return CineLookAtClip::GetLookAtTargetForCharacter(character, direction);
}

const TypeInfo& CineLookAtTrack::ClipType() const {
    return TypeOf<CineLookAtClip>();
}

std::shared_ptr<TimelineBehaviour> CineLookAtTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineLookAtMixerBehaviour>();
}

void CineLookAtMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    if (!characterBehaviour) {
        characterBehaviour = frame.bound.As<CharacterBehaviour>();
    }
    if (!characterBehaviour || !characterBehaviour->GetCharacter()) {
        return;
    }
    Vector3 target;
    float weights = 0;
    for (const MixerInput& input : Inputs()) {
        // Whole target points are summed, so the total grows with the weights until it is divided
        // at the end. For a figure at the origin, north and east at 0.5 each give (0.5, 0, 0.5).
        target += input.As<CineLookAtBehaviour>().GetDirectionForCharacter(characterBehaviour) * input.weight;
        weights += input.weight;
    }
    // The director that plays this very graph: a story's idle director would read time 0.
    const double time = Director() ? Director()->Time() : frame.time;
    if (std::abs(weights) < kLookAtNoWeight) {
        // Only a jump back in time needs a search. When time runs forward through a gap, no new
        // target is sent.
        if (previousDirectorTime > time) {
            FindPreviousClipLookAt(time);
        }
        previousDirectorTime = time;
        return;
    }
    // Stored on both paths, so that the next frame compares with the one just before it and a
    // single jump back triggers a single search.
    previousDirectorTime = time;
    // Dividing by the total makes a lone clip count in full at any weight: at 0.25 its target is
    // scaled by 0.25 and then restored. The figure's turn is therefore not eased by the clip's
    // weight.
    characterBehaviour->SetLookAt(target / weights, false);
}

void CineLookAtMixerBehaviour::FindPreviousClipLookAt(double time) {
    double best = 0;
    Vector3 target;
    float weights = 0;
    for (const MixerInput& input : Inputs()) {
        const double end = input.clip->End();
        // Keeps the latest end that lies strictly before the time: with ends at 2, 5 and 9 and
        // time 6, the clip ending at 5 is chosen. If no clip has ended yet, best stays 0 and the
        // look is left alone.
        if (best < end && end < time) {
            best = end;
            target = input.As<CineLookAtBehaviour>().GetDirectionForCharacter(characterBehaviour);
        }
        weights += input.weight;
    }
    if (std::abs(weights) < kLookAtNoWeight && best > 0) {
        characterBehaviour->SetLookAt(target, false);
    }
}

// Unflatten

const TypeInfo& CineUnflattenTrack::ClipType() const {
    return TypeOf<CineUnflattenClip>();
}

std::shared_ptr<TimelineBehaviour> CineUnflattenTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineUnflattenMixerBehaviour>();
}

void CineUnflattenMixerBehaviour::OnCreated() {
    CineMixerBehaviour::OnCreated();
    // All three events lead to the same Reset, which OnDestroyed also calls, so it may run several
    // times for one graph and must cope with that.
    auto events = GameEventSystem::Context(this);
    events->cinematicSkipped.AddListener({this, &CineUnflattenMixerBehaviour::Reset});
    events->introFinished.AddListener({this, &CineUnflattenMixerBehaviour::Reset});
    events->outroFinished.AddListener({this, &CineUnflattenMixerBehaviour::Reset});
}

void CineUnflattenMixerBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
    Reset();
}

float CineUnflattenMixerBehaviour::DepthScale() {
    // Without the parameters asset the depth is left unscaled, and flat and unflattened figures
    // then get the same scale.
    return GameParameters::HasAsset() ? GameParameters::Instance()->defaultCharacterZSize : 1;
}

void CineUnflattenMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    const Ref<Character> character = CharacterOf(characterBehaviour, frame.bound);
    if (!character || !character->GetTransform()) {
        return;
    }
    if (!headGroup) {
        // Kept for Reset, the one place in this mixer that uses it.
        headGroup = character->Owner()->FindInChildren<HeadGroup>(Search::All);
    }
    bool unflat = false;
    bool outline = true;
    float weights = 0;
    for (const MixerInput& input : Inputs()) {
        const auto& clip = input.As<CineUnflattenBehaviour>();
        // In an even crossfade of 0.5 and 0.5 neither clip passes the threshold, so the figure is
        // flat and outlined for those frames. use3DShadow is a member and instead keeps its last
        // value, which Reset relies on.
        if (input.weight > kUnflattenWeight) {
            unflat = clip.isUnflatten;
            outline = clip.keepOutline;
            use3DShadow = clip.use3DShadow;
        }
        // Set for every input whatever its weight, so the last call stands; the check after the
        // loop overrides it when the whole track has no weight.
        character->SetAutoEyeBlink(clip.placeHolderAutoBlink);
        weights += input.weight;
    }
    if (Inputs().empty() || weights < kNoWeight) {
        character->SetAutoEyeBlink(true);
    }
    // Flatness is a scale along z alone: 1 is full depth, DepthScale() the figure's floor depth.
    // It is written each frame, so it also returns to flat in a gap between clips.
    character->GetTransform()->SetLocalScale(unflat ? Vector3{1, 1, 1} : Vector3{1, 1, DepthScale()});
    character->ShowOutline(outline);
    // The customizable parts follow flatness alone, whereas the character's own outline follows
    // the clip's keepOutline.
    if (const Ref<CustomizableCharacter> parts = character->Owner()->Find<CustomizableCharacter>()) {
        parts->ShowOutline(!unflat);
    }
    if (use3DShadow) {
        if (!characterShadow) {
            characterShadow = character->Owner()->FindInChildren<CharacterShadow>(Search::All);
        }
        if (characterShadow) {
            characterShadow->LookAt3DCamera();
        }
    }
}

void CineUnflattenMixerBehaviour::Reset() {
    // No figure is kept if the graph ends before a frame has bound one; the steps below check
    // their own handles for the same reason.
    if (characterBehaviour) {
        if (const Ref<Character> character = characterBehaviour->GetCharacter()) {
            character->GetTransform()->SetLocalScale({1, 1, DepthScale()});
            character->SetAutoEyeBlink(true);
            character->ShowOutline(true);
            if (const Ref<CustomizableCharacter> parts = character->Owner()->Find<CustomizableCharacter>()) {
                parts->ShowOutline(true);
            }
        }
    }
    if (headGroup) {
        headGroup->AutoCorrectHeadOutlineWidth();
    }
    // The camera is released only if the last clip to pass the threshold asked for a 3D shadow and
    // one was found.
    if (use3DShadow && characterShadow) {
        characterShadow->Remove3DCamera();
    }
}

// Pause animation

std::shared_ptr<TimelineBehaviour> PauseAnimationSetterClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    // The two fields are merged into the template on the first call only, the single animation
    // first: A with extras B and C gives A, B, C. Later calls reuse that list, so changing the
    // fields afterwards has no effect.
    if (!template_.hasMigrated) {
        template_.clips.clear();
        if (AnimationToPlay) {
            template_.clips.push_back(AnimationToPlay);
        }
        template_.clips.insert(template_.clips.end(), extraAnimations.begin(), extraAnimations.end());
        template_.hasMigrated = true;
    }
    // Each call returns a new behaviour with its own copy of the list. The mixer tells clips apart
    // by behaviour address, so they must not share one.
    auto made = std::make_shared<PauseAnimationSetterBehaviour>();
    made->clips = template_.clips;
    made->hasMigrated = true;
    return made;
}

const TypeInfo& PauseAnimationSetterTrack::ClipType() const {
    return TypeOf<PauseAnimationSetterClip>();
}

std::shared_ptr<TimelineBehaviour> PauseAnimationSetterTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<PauseAnimationSetterMixerBehaviour>();
}

void PauseAnimationSetterMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    const Ref<Character> character = CharacterOf(characterBehaviour, frame.bound);
    float heaviest = 0;
    PauseAnimationSetterBehaviour* found = nullptr;
    for (const MixerInput& input : Inputs()) {
        // The test is strict, so on a tie the earlier input stays chosen: at 0.5 and 0.5 the first
        // clip plays on until the second outweighs it.
        if (input.weight > 0 && input.weight > heaviest) {
            heaviest = input.weight;
            found = &input.As<PauseAnimationSetterBehaviour>();
        }
    }
    // With no weighted clip, inputToPlay and the output weight are left as they were, which is how
    // the last list goes on playing.
    if (found) {
        inputToPlay = found;
        if (character) {
            character->SetCineAnimationOutputWeight(heaviest);
        }
    }
    // The list is sent once per change of clip, not on every frame. Both pointers start null, so
    // before the first weighted clip they are equal and inputToPlay is not dereferenced. Two clips
    // with equal lists still count as a change.
    if (inputToPlay != lastInputPlayed) {
        lastInputPlayed = inputToPlay;
        if (character) {
            character->ChangeCinematicAnimation(inputToPlay->clips, false);
        }
    }
}
