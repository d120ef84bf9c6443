#pragma once

#include "engine/navigation/navigation.h"
#include "game/characters/space/walk_round.h"
#include "game/characters/states/character_state.h"
#include "game/characters/states/move_to_param.h"

/// Asks once for a path to the destination of its `MoveToParam`, and walks it from corner to corner. If there
/// is no path, and `OnMistake` does not change the state, the figure is put at the destination.
///
/// The walk goes round those who stay put. It plans that when it begins, and again only when someone else's
/// walk begins or ends (someone gets up, or sits down) and the rest of the way passes through them: the
/// detours go straight from corner to corner, so that no plan asks for another path, and a tick of the walk
/// allocates nothing.
class MoveToState : public CharacterState {
public:
    static void Describe(Type<MoveToState>& type);
    static void ToggleNavigationDebug() { showDebug = !showDebug; }
    static void ToggleNavigationUpdate() { useOldUpdate = !useOldUpdate; }
    static std::string NavigationType() { return useOldUpdate ? "NAV OLD UPDATE" : "NAV NEW UPDATE"; }

    void begin() override;
    void update(float dt) override;
    void end() override;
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
    /// Where those whom the walk goes round stand, on the navigation floor, in place of what `staying` held.
    virtual void StayingPut(std::vector<Vector3>& staying) const { staying.clear(); }

    void StopAndFaceDestination();

    std::optional<NavigationPath> agentPath;  ///< The last one computed.

private:
    void FindEndPosition(Vector3 src);
    void FindPath(Vector3 src);
    void FailForWantOfAPath();
    /// These two return true when the walk is over.
    bool NextSegment();
    bool ComputeProgression();
    /// Puts detours round those who stay put into the walk's corners.
    void RoundThoseStayingPut();
    /// When someone has got up or sat down since it last looked, goes round those now in the way.
    void LookAhead();
    /// Whether what is left of the walk passes through the room kept round one who stays at `figure`.
    bool RestCrosses(Vector3 figure) const;
    void Finished();
    void updateold(float dt);
    Vector3 CharacterPosition() const;
    void SetCharacterPosition(Vector3 navmeshPosition) const;
    void DrawPath() const;

    static inline bool showDebug = false;
    /// Counts the walks begun and ended, by anyone: each is someone getting up or sitting down.
    static inline uint64_t walksChanged = 0;
    static inline bool useOldUpdate = false;

    std::vector<Vector3> agentPathCorners;  ///< Empty unless it is walking.
    int currentSegmentIndex = 0;            ///< The corner that it is heading for.
    float currentSegmentProgress = 0;       ///< From 0 to 1.
    float worldToSegment = 0;               ///< 1 / the segment's length.
    uint64_t lookedAt = 0;                  ///< `walksChanged` when it last looked ahead.
    std::vector<Vector3> roundedFigures;    ///< Those that the walk was planned round.
    std::vector<Vector3> stayingPut;        ///< Kept from one look ahead to the next.
    std::vector<Vector3> ahead;             ///< What is left of the walk, as it is planned anew.
    WalkRound::Buffers walkBuffers;
    Vector3 walkStart;  ///< Where the walk began.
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
