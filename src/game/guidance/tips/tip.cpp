#include "game/guidance/tips/tip.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/time/time_scale.h"
#include "framework/services/localization/localization.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/guidance/tips/tips_tracker.h"

void Tip::Describe(Type<Tip>& type) {
    type.Field("text", &Tip::text);
    type.Field("background", &Tip::background);
    type.Field("stopTime", &Tip::stopTime);
    type.Field("block", &Tip::block);
    type.Field("showDuration", &Tip::showDuration);
}
REGISTER_TYPE(Tip);

void Tip::Init(const std::string& messageKey, Vector3 worldPosition) {
    text->SetText(Localization::Localize(messageKey));
    background->SetAnchoredPosition(GetTransform()->ToLocal(worldPosition));
}

void Tip::OnOpening() {
    isOver = false;
    if (block) {
        PointerManager::Block(VRAXPointerManager::Tips, true);
    }
    PopupBaseWindow::OnOpening();
}

void Tip::OnOpened() {
    PopupBaseWindow::OnOpened();
    if (isOver) {
        return;
    }
    if (stopTime) {
        TimeScale::Pause();
        holdsTime = true;
    } else if (showDuration > 0) {
        StartRoutine(CloseAfterDuration());
    }
}

Routine Tip::CloseAfterDuration() {
    co_await WaitForDurationInLevel(showDuration);
    if (!isOver) {
        Close();
    }
}

void Tip::OnUpdate() {
    if (Input::WentDown() && !isOver) {
        Close();
    }
}

void Tip::OnClosing() {
    if (std::exchange(isOver, true)) {
        return;
    }
    GameEventSystem::Events().onCloseTip.Invoke({});
    PopupBaseWindow::OnClosing();
    if (std::exchange(holdsTime, false)) {
        TimeScale::Play();
    }
    if (const Ref<TipsTracker> tracker = TipsTracker::Instance()) {
        tracker->Seen();
    }
    if (block) {
        PointerManager::Block(VRAXPointerManager::Tips, false);
    }
}
