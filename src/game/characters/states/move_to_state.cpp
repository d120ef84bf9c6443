#include "game/characters/states/move_to_state.h"

#include "engine/core/debug_lines.h"
#include "framework/services/debug/cheat_function.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/walk_round.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

std::optional<std::vector<Vector3>> CompletePath(Vector3 from, Vector3 to) {
    NavigationPath path = Navigation::FindPath(from, to);
    return path.status == NavigationPath::Status::Complete ? std::optional(std::move(path.corners))
                                                           : std::nullopt;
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
    agentPathCorners = RoundThoseStayingPut(ThroughTheWayPoints(agentPath->corners));
    sinceLookedAhead = 0;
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
    LookAhead(dt);
    SetCharacterPosition(Lerp(start, destination, currentSegmentProgress));
    if (showDebug) {
        DrawPath();
    }
    currentSegmentProgress += _context->Speed() * dt * worldToSegment * myParam->speedFactor;
}

std::vector<Vector3> MoveToState::ThroughTheWayPoints(std::vector<Vector3> corners) const {
    if (myParam->via.empty() || corners.size() < 2) {
        return corners;
    }
    std::vector<Vector3> walk{corners.front()};
    std::vector<Vector3> stops = myParam->via;
    stops.push_back(corners.back());
    for (const Vector3& stop : stops) {
        const NavigationPath part = Navigation::FindPath(walk.back(), stop);
        if (part.status != NavigationPath::Status::Complete) {
            return corners;
        }
        for (const Vector3& corner : part.corners) {
            if (!Approximately(corner, walk.back())) {
                walk.push_back(corner);
            }
        }
    }
    return walk;
}

std::vector<Vector3> MoveToState::RoundThoseStayingPut(std::vector<Vector3> corners) {
    roundedFigures = StayingPut();
    return WalkRound::Corners(std::move(corners), roundedFigures, CompletePath);
}

// Someone may have sat down or stopped in the way since the walk began: the walk goes round them too. Those
// it went round already are not gone round again, which would send it to and fro between two neighbours.
void MoveToState::LookAhead(float dt) {
    sinceLookedAhead += dt;
    if (sinceLookedAhead < kLookAheadSeconds) {
        return;
    }
    sinceLookedAhead = 0;
    std::vector<Vector3> newcomers = StayingPut();
    std::erase_if(newcomers, [&](const Vector3& figure) {
        return std::ranges::any_of(roundedFigures,
                                   [&](const Vector3& known) { return Approximately(known, figure); });
    });
    if (newcomers.empty()) {
        return;
    }
    roundedFigures.insert(roundedFigures.end(), newcomers.begin(), newcomers.end());
    std::vector<Vector3> ahead{Lerp(start, destination, currentSegmentProgress)};
    ahead.insert(ahead.end(), agentPathCorners.begin() + currentSegmentIndex, agentPathCorners.end());
    std::vector<Vector3> round = WalkRound::Corners(ahead, newcomers, CompletePath);
    if (round.size() == ahead.size()) {
        return;
    }
    agentPathCorners = std::move(round);
    currentSegmentIndex = 0;
    currentSegmentProgress = 0;
    if (!NextSegment()) {
        _context->SetLookAt(destination, false);
    }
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
