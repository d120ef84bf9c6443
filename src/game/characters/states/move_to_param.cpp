/*
 * Builds walking orders from a destination, a position or an anchor point. The cinematic ones
 * differ only in the state type, set once the base order is built.
 */
#include "game/characters/states/move_to_param.h"

class CineMoveToState;

MoveToParam::MoveToParam(Ref<ICharacterDestination> destination) : _destination(std::move(destination)) {
    // Only a destination that is not an Object is held here; if no shared pointer owns it, the
    // lock gives null and nothing is kept alive.
    if (_destination && !_destination.As<Object>()) {
        keptDestination = _destination.Target()->weak_from_this().lock();
    }
}

MoveToParam::MoveToParam(float x, float y, float z, NavmeshPoint::SpaceParam space) {
    GoTo({x, y, z}, space);
}

MoveToParam::MoveToParam(const std::shared_ptr<AnchorPoint>& anchorPoint) {
    // A null anchor point leaves the order without a destination, which MoveToState::begin treats
    // as a mistake.
    if (anchorPoint) {
        GoTo({anchorPoint->ScreenPosition(), 0}, NavmeshPoint::SpaceParam::ScreenSpace);
    }
}

void MoveToParam::GoTo(Vector3 position, NavmeshPoint::SpaceParam space) {
    const auto point = std::make_shared<NavmeshPoint>(position, space);
    _destination = point.get();
    // The local pointer goes when this call returns, so the order itself must own the new point.
    keptDestination = point;
}

std::string MoveToParam::ToString() const {
    return "Move to " + (_destination ? _destination->name() : "");
}

bool MoveToParam::HaveSameParams(const BaseParam& other) const {
    // Only the destination is compared here: a different speedFactor does not make a different
    // order.
    return BaseParam::HaveSameParams(other) &&
           _destination == static_cast<const MoveToParam&>(other)._destination;
}

CineMoveToParam::CineMoveToParam(Ref<ICharacterDestination> destination)
    : MoveToParam(std::move(destination)) {
    stateType = &TypeOf<CineMoveToState>();
}

CineMoveToParam::CineMoveToParam(float x, float y, float z, NavmeshPoint::SpaceParam space)
    : MoveToParam(x, y, z, space) {
    stateType = &TypeOf<CineMoveToState>();
}

CineMoveToParam::CineMoveToParam(const std::shared_ptr<AnchorPoint>& anchorPoint) : MoveToParam(anchorPoint) {
    stateType = &TypeOf<CineMoveToState>();
}
