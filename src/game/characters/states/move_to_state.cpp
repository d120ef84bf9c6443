#include "game/characters/states/move_to_state.h"

#include "engine/core/debug_lines.h"
#include "framework/services/debug/cheat_function.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/walk_round.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

/// How far apart the points are at which a straight walk is looked at, and how near the floor each must be.
constexpr float kFloorStep = 0.25f;
constexpr float kOnTheFloor = 0.1f;
/// How near where a walk begins one who comes to stand there is.
constexpr float kTakingThePlace = 0.3f;
/// Those a walker goes round: enough for a full room, so that looking ahead need not allocate.
constexpr size_t kFiguresRoom = 32;

/// Whether a straight walk keeps on the floor: furniture cut out of it is not on the way.
bool StraightOnTheFloor(Vector3 from, Vector3 to) {
    const int steps = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / kFloorStep)));
    for (int i = 0; i <= steps; ++i) {
        if (!Navigation::NearestPoint(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)),
                                      kOnTheFloor)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void MoveToState::Describe(Type<MoveToState>& type) {
    AddCheat(type, CheatCategory::InGame, "ToggleNavigationDebug", &ToggleNavigationDebug);
    AddCheat(type, CheatCategory::InGame, "ToggleNavigationUpdate", &ToggleNavigationUpdate)
        .LabelFrom("NavigationType", &NavigationType);
}
REGISTER_TYPE(MoveToState);

std::string MoveToState::ToString() const {
    return baseParam ? baseParam->ToString() : CharacterState::ToString();
}

void MoveToState::begin() {
    CharacterState::begin();
    ++walksChanged;
    roundedFigures.reserve(kFiguresRoom);
    stayingPut.reserve(kFiguresRoom);
    ahead.reserve(kFiguresRoom);
    myParam = ParamAs<MoveToParam>();
    agentPathCorners.clear();
    _context->GetCharacter()->CloseBalloon();
    if (!myParam || !myParam->Destination()) {
        LogError("Begun MoveToState but character has no destination");
        OnMistake();
        return;
    }
    contextTransform = _context->GetTransform();
    OnStartMoving();
    InitPath();
}

void MoveToState::end() {
    ++walksChanged;
    CharacterState::end();
}

void MoveToState::OnStartMoving() {
    _context->GetCharacter()->run = true;
}

void MoveToState::InitPath() {
    const Vector3 src = CharacterPosition();
    FindEndPosition(src);
    if (Approximately(src, endPosition)) {
        Finished();
        return;
    }
    FindPath(src);
    if (!agentPath->IsValid()) {
        FailForWantOfAPath();
        return;
    }
    agentPathCorners.assign(agentPath->corners.begin(), agentPath->corners.end());
    RoundThoseStayingPut();
    lookedAt = walksChanged;
    currentSegmentIndex = 0;
    currentSegmentProgress = 0;
    nextNormalizedDirection = {};
    if (!NextSegment()) {
        _context->SetLookAt(destination, false);
    }
}

void MoveToState::FindEndPosition(Vector3 src) {
    const Ref<ICharacterDestination> goal = myParam->Destination();
    if (const std::shared_ptr<AnchorPoint> point = goal->GetNearestCharacterPoint(_context)) {
        endPosition = point->NavMeshPosition();
        lookAtDirectionAtEnd = point->WorldDirection();
    } else {
        LogError("Can't find path to " + goal->name());
        endPosition = src;
        lookAtDirectionAtEnd = -kForward;
    }
}

void MoveToState::FindPath(Vector3 src) {
    agentPath = Navigation::FindPath(src, endPosition);
    if (agentPath->IsValid()) {
        return;
    }
    if (const std::optional<Vector3> edge = Navigation::NearestEdge(endPosition)) {
        agentPath = Navigation::FindPath(src, *edge);
    }
}

// A customer left in this state would keep the shift from ever ending.
void MoveToState::FailForWantOfAPath() {
    const std::shared_ptr<BaseParam> order = baseParam;
    LogError(Format("Path to destination {} is invalid for {}({})", myParam->Destination()->name(),
                    _context->Name(), engine::ToString(endPosition)));
    OnMistake();
    if (_machine && _machine->currentState().get() == this && baseParam == order) {
        Finished();
    }
}

void MoveToState::update(float dt) {
    const bool walks = dt > 0 && !agentPathCorners.empty();
    _context->GetCharacter()->run = walks;
    if (!walks) {
        return;
    }
    if (useOldUpdate) {
        updateold(dt);
        return;
    }
    if (currentSegmentProgress >= 1 && ComputeProgression()) {
        return;
    }
    LookAhead();
    SetCharacterPosition(Lerp(start, destination, currentSegmentProgress));
    if (showDebug) {
        DrawPath();
    }
    currentSegmentProgress += _context->Speed() * dt * worldToSegment * myParam->speedFactor;
}

// One who comes to stand where the walker stands now takes their place: the walker just leaves it.
void MoveToState::RoundThoseStayingPut() {
    walkStart = agentPathCorners.front();
    StayingPut(roundedFigures);
    stayingPut = roundedFigures;
    std::erase_if(stayingPut,
                  [&](const Vector3& figure) { return Distance(figure, walkStart) < kTakingThePlace; });
    WalkRound::Corners(agentPathCorners, stayingPut, StraightOnTheFloor, walkBuffers);
}

// Those it went round already are not gone round again, which would send it to and fro between two
// neighbours. Nothing is planned anew unless one who has newly stopped is in the way.
void MoveToState::LookAhead() {
    if (lookedAt == walksChanged) {
        return;
    }
    lookedAt = walksChanged;
    StayingPut(stayingPut);
    // Over a long walk in a busy room, those gone round who have since moved on make way for those who
    // stop now, so that the list keeps to the room it was given.
    if (roundedFigures.size() + stayingPut.size() > roundedFigures.capacity()) {
        std::erase_if(roundedFigures, [&](const Vector3& known) {
            return std::ranges::none_of(stayingPut,
                                        [&](const Vector3& figure) { return Approximately(known, figure); });
        });
    }
    std::erase_if(stayingPut, [&](const Vector3& figure) {
        return Distance(figure, walkStart) < kTakingThePlace ||
               std::ranges::any_of(
                   roundedFigures, [&](const Vector3& known) { return Approximately(known, figure); });
    });
    if (std::ranges::none_of(stayingPut, [&](const Vector3& figure) { return RestCrosses(figure); })) {
        return;
    }
    roundedFigures.insert(roundedFigures.end(), stayingPut.begin(), stayingPut.end());
    ahead.clear();
    ahead.push_back(Lerp(start, destination, currentSegmentProgress));
    ahead.insert(ahead.end(), agentPathCorners.begin() + currentSegmentIndex, agentPathCorners.end());
    WalkRound::Corners(ahead, stayingPut, StraightOnTheFloor, walkBuffers);
    agentPathCorners.swap(ahead);
    currentSegmentIndex = 0;
    currentSegmentProgress = 0;
    if (!NextSegment()) {
        _context->SetLookAt(destination, false);
    }
}

bool MoveToState::RestCrosses(Vector3 figure) const {
    Vector3 from = Lerp(start, destination, currentSegmentProgress);
    for (auto corner = agentPathCorners.begin() + currentSegmentIndex; corner != agentPathCorners.end();
         ++corner) {
        if (WalkRound::Crosses(from, *corner, figure)) {
            return true;
        }
        from = *corner;
    }
    return false;
}

bool MoveToState::NextSegment() {
    if (currentSegmentIndex + 1 >= std::ssize(agentPathCorners)) {
        Finished();
        return true;
    }
    start = agentPathCorners[currentSegmentIndex];
    destination = agentPathCorners[++currentSegmentIndex];
    worldToSegment = 1 / Distance(start, destination);
    return false;
}

bool MoveToState::ComputeProgression() {
    while (currentSegmentProgress >= 1) {
        const float distanceLeftOver = (currentSegmentProgress - 1) / worldToSegment;
        if (NextSegment()) {
            return true;
        }
        currentSegmentProgress = distanceLeftOver * worldToSegment;
    }
    _context->SetLookAt(destination, false);
    return false;
}

// Steps towards one corner at a time, and loses what is left of a step at each.
void MoveToState::updateold(float dt) {
    const Vector3 position = CharacterPosition();
    if (Approximately(nextNormalizedDirection, Vector3())) {
        nextNormalizedDirection = Normalized(destination - position);
        _context->SetLookAt(destination, false);
    }
    const float step = _context->Speed() * dt;
    if (Distance(position, destination) > step) {
        SetCharacterPosition(position + nextNormalizedDirection * step);
        return;
    }
    nextNormalizedDirection = {};
    if (currentSegmentIndex + 1 < std::ssize(agentPathCorners)) {
        NextSegment();
    } else {
        agentPathCorners.clear();
        SetCharacterPosition(destination);
        Arrived();
    }
}

void MoveToState::Finished() {
    agentPathCorners.clear();
    SetCharacterPosition(endPosition);
    Arrived();
}

void MoveToState::Arrived() {
    StopAndFaceDestination();
    _context->OnActionFinished();
}

void MoveToState::StopAndFaceDestination() {
    _context->GetCharacter()->run = false;
    _context->SetLookAt(endPosition + lookAtDirectionAtEnd, false);
}

Vector3 MoveToState::CharacterPosition() const {
    return PlaneProj::Instance()->WorldToNavmesh(contextTransform->Position());
}

void MoveToState::SetCharacterPosition(Vector3 navmeshPosition) const {
    contextTransform->SetPosition(PlaneProj::Instance()->NavmeshToWorld(navmeshPosition));
}

void MoveToState::DrawPath() const {
    constexpr Color kCyan{0, 1, 1};
    constexpr Color kMagenta{1, 0, 1};
    const PlaneProj& projection = *PlaneProj::Instance();
    for (int i = 1; i < std::ssize(agentPathCorners); ++i) {
        DebugLines::Draw(projection.NavmeshToWorld(agentPathCorners[i - 1]),
                         projection.NavmeshToWorld(agentPathCorners[i]),
                         i == currentSegmentIndex ? kCyan : kMagenta);
    }
}

void CineMoveToState::update(float dt) {
    if (agentPath && LevelScheduler::IsPlayingCinematic()) {
        MoveToState::update(dt);
    } else {
        Arrived();
    }
}

void CineMoveToState::Arrived() {
    end();
    MoveToState::Arrived();
}
