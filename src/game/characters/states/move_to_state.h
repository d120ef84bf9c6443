#pragma once

#include "engine/navigation/navigation.h"
#include "game/characters/states/character_state.h"
#include "game/characters/states/move_to_param.h"

/// Asks once for a path to the destination of its `MoveToParam`, and walks it from corner to corner. If there
/// is no path, and `OnMistake` does not change the state, the figure is put at the destination.
class MoveToState : public CharacterState {
public:
    static void Describe(Type<MoveToState>& type);
    static void ToggleNavigationDebug() { showDebug = !showDebug; }
    static void ToggleNavigationUpdate() { useOldUpdate = !useOldUpdate; }
    static std::string NavigationType() { return useOldUpdate ? "NAV OLD UPDATE" : "NAV NEW UPDATE"; }

    void begin() override;
    void update(float dt) override;
    bool updateInStory() const override { return true; }
    void OnSelected() override {}
    void OnDeselected() override {}
    std::string ToString() const override;
    /// Where the walk ends, on the navigation floor.
    Vector3 EndPosition() const { return endPosition; }

    std::shared_ptr<MoveToParam> myParam;

protected:
    virtual void InitPath();
    virtual void OnStartMoving();
    virtual void Arrived();
    virtual void OnMistake() {}
    /// Where those whom the walk goes round stand, on the navigation floor.
    virtual std::vector<Vector3> StayingPut() const { return {}; }

    void StopAndFaceDestination();

    std::optional<NavigationPath> agentPath;  ///< The last one computed.

private:
    void FindEndPosition(Vector3 src);
    void FindPath(Vector3 src);
    void FailForWantOfAPath();
    /// These two return true when the walk is over.
    bool NextSegment();
    bool ComputeProgression();
    /// The corners of a walk by the order's way points, if it has any and they are on the floor.
    std::vector<Vector3> ThroughTheWayPoints(std::vector<Vector3> corners) const;
    /// The corners, with detours round those who stay put.
    std::vector<Vector3> RoundThoseStayingPut(std::vector<Vector3> corners);
    /// Every few steps, goes round those who have stopped in the way since.
    void LookAhead(float dt);
    void Finished();
    void updateold(float dt);
    Vector3 CharacterPosition() const;
    void SetCharacterPosition(Vector3 navmeshPosition) const;
    void DrawPath() const;

    /// How often a walker looks ahead for those who have stopped in the way.
    static constexpr float kLookAheadSeconds = 0.1f;
    static inline bool showDebug = false;
    static inline bool useOldUpdate = false;

    std::vector<Vector3> agentPathCorners;  ///< Empty unless it is walking.
    int currentSegmentIndex = 0;            ///< The corner that it is heading for.
    float currentSegmentProgress = 0;       ///< From 0 to 1.
    float worldToSegment = 0;               ///< 1 / the segment's length.
    float sinceLookedAhead = 0;             ///< Seconds of walking.
    std::vector<Vector3> roundedFigures;    ///< Those that the walk was planned round.
    Vector3 start;
    Vector3 destination;
    Vector3 endPosition;
    Vector3 lookAtDirectionAtEnd;
    Vector3 nextNormalizedDirection;
    Ref<Transform> contextTransform;
};

/// A walk that a cinematic orders. It ends on the spot when no cinematic plays.
class CineMoveToState : public MoveToState {
public:
    void update(float dt) override;

protected:
    void Arrived() override;
};
