/*
 * With another order queued it only turns the figure, neither setting the trigger nor finishing
 * the action.
 */
#include "game/characters/states/mistake_state.h"

#include "game/characters/character.h"

void MistakeState::begin() {
    CharacterState::begin();
    _context->SetLookAt(_context->GetTransform()->Position() - kForward, false);
    if (_context->StateQueueCount() == 0) {
        _context->GetCharacter()->AnimatorSetTrigger("mistake");
        _context->OnActionFinished();
    }
}
