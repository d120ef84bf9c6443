/*
 * Delays the unblocking of pointer layers while a press is in progress: the bits gather in one
 * shared mask, and a check in each update clears them together once the press has ended.
 */
#include "game/guidance/tips/tips_pointer_release.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "framework/services/pointer/pointer_manager.h"

void TipsPointerRelease::Describe(Type<TipsPointerRelease>& /*type*/) {}
REGISTER_TYPE(TipsPointerRelease);

bool TipsPointerRelease::PressUnderWay() {
    return Input::WentDown() || Input::IsHeld() || Input::WentUp();
}

void TipsPointerRelease::ClearAfterRelease(int bits) {
    if (!PressUnderWay()) {
        PointerManager::Block(bits, false);
        return;
    }
    if (const Ref<TipsPointerRelease> waiter = Instance()) {
        waiter->waitingBits |= bits;
    } else {
        PointerManager::Block(bits, false);
    }
}

void TipsPointerRelease::Cancel(int bits) {
    if (HasBeenInstantiated()) {
        Instance()->waitingBits &= ~bits;
    }
}

void TipsPointerRelease::OnUpdate() {
    if (waitingBits != 0 && !PressUnderWay()) {
        // The mask is emptied before Block runs, so the bits are handed over only once.
        PointerManager::Block(std::exchange(waitingBits, 0), false);
    }
}
