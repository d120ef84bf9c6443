#pragma once

#include "game/characters/states/move_to_state.h"

/// The hero's walk, which tells the game of its start, arrival and end.
class HeroMoveToState : public MoveToState {
public:
    void begin() override;
    void end() override;
    const TypeInfo& GetStateType() const override { return TypeOf<MoveToState>(); }

protected:
    void Arrived() override;
    void OnMistake() override;

private:
    Ref<ICharacterDestination> Destination() const;
};
