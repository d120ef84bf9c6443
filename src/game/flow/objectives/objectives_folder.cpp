/*
 * Makes the dock's canvas group catch or ignore the pointer, following the flag of each onUiFade
 * event received while enabled.
 */
#include "game/flow/objectives/objectives_folder.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"

void ObjectivesFolder::Describe(Type<ObjectivesFolder>& type) {
    type.Field("dockRect", &ObjectivesFolder::dockRect);
}
REGISTER_TYPE(ObjectivesFolder);

void ObjectivesFolder::OnEnable() {
    GameEventSystem::Events().onUiFade.AddListener({this, &ObjectivesFolder::OnUiFade}, this);
    thisCanvasGroup = Find<CanvasGroup>();
}

void ObjectivesFolder::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ObjectivesFolder::OnUiFade(bool fadedIn) {
    // TellStoryUIFader sends the flag before its first alpha step, so taps change over ahead of
    // the visible fade.
    thisCanvasGroup->catchesPointer = fadedIn;
}
