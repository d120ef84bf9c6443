#pragma once

#include "framework/core/containers/base_param.h"
#include "game/characters/space/navmesh_point.h"

class MoveToState;

/// The order to walk somewhere.
class MoveToParam : public ParamForState<MoveToState> {
public:
    /// A destination that a `std::shared_ptr` owns is kept alive by the order.
    explicit MoveToParam(Ref<ICharacterDestination> destination);
    MoveToParam(float x, float y, float z, NavmeshPoint::SpaceParam space);
    /// To a new `NavmeshPoint`: 0.25 below the anchor point, and facing the viewer.
    explicit MoveToParam(const std::shared_ptr<AnchorPoint>& anchorPoint);

    const Ref<ICharacterDestination>& Destination() const { return _destination; }
    std::string ToString() const override;

    float speedFactor = 1;

protected:
    bool HaveSameParams(const BaseParam& other) const override;

private:
    void GoTo(Vector3 position, NavmeshPoint::SpaceParam space);

    Ref<ICharacterDestination> _destination;
    std::shared_ptr<Tracked> keptDestination;
};

/// A walk that marks a customer as leaving.
class GotoExitParam : public MoveToParam {
public:
    explicit GotoExitParam(const std::shared_ptr<AnchorPoint>& anchorPoint) : MoveToParam(anchorPoint) {}
};

/// A walk that a cinematic orders.
class CineMoveToParam : public MoveToParam {
public:
    explicit CineMoveToParam(Ref<ICharacterDestination> destination);
    CineMoveToParam(float x, float y, float z, NavmeshPoint::SpaceParam space);
    explicit CineMoveToParam(const std::shared_ptr<AnchorPoint>& anchorPoint);
};
