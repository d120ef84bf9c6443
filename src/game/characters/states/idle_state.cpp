/*
 * Looks at a point one kForward back from the figure's own position.
 */
#include "game/characters/states/idle_state.h"

void IdleState::begin() {
    CharacterState::begin();
    _context->SetLookAt(_context->GetTransform()->Position() - kForward, false);
}
