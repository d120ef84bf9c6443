/*
 * Makes a mouse appear at intervals during a shift and reports when it is caught. The start of the
 * shift connects Show and Hide to the appearance schedule and runs that as a routine; Found ends
 * the routines and raises mouseFound. The cheat replaces the schedule with a single appearance.
 */
#include "game/flow/scheduling/find_the_mouse_game.h"

#include "engine/animation/animator.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/localization/localization.h"
#include "game/flow/parameters/sound_parameters.h"

void FindTheMouseGame::Describe(Type<FindTheMouseGame>& type) {
    type.Field("appearances", &FindTheMouseGame::appearances);
    type.Field("messageMouseFound", &FindTheMouseGame::messageMouseFound);
    type.Method("Found", &FindTheMouseGame::Found);
    // ShowMouse is static and looks up the mouse itself, so the cheat can report that none is
    // active.
    AddCheat(type, CheatCategory::InGame, "ShowMouse", &ShowMouse);
}
REGISTER_TYPE(FindTheMouseGame);

void FindTheMouseGame::OnCreate() {
    animator = Find<Animator>();
}

void FindTheMouseGame::OnEnable() {
    Hide();
    GameEventSystem::Events().startOfShift.AddListener({this, &FindTheMouseGame::OnStartOfShift}, this);
}

void FindTheMouseGame::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void FindTheMouseGame::OnStartOfShift() {
    // The listeners go in before Tick starts, so that the first appearance is not missed.
    appearances.show.AddListener({this, &FindTheMouseGame::Show});
    appearances.hide.AddListener({this, &FindTheMouseGame::Hide});
    StartRoutine(appearances.Tick());
}

void FindTheMouseGame::Show() {
    animator->SetTrigger("Show");
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->mousePopsSFX, sounds->miniGameAMG);
}

void FindTheMouseGame::Hide() {
    animator->SetTrigger("Hide");
}

void FindTheMouseGame::Found() {
    // Sets the flag and reads its old value in one step, so a second tap on the same mouse neither
    // plays the sound nor raises mouseFound again.
    if (std::exchange(found, true)) {
        return;
    }
    // Ends both the schedule and a cheat's wait, so that no later Show or Hide from them follows
    // the Found animation.
    StopAllRoutines();
    animator->SetTrigger("Found");
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->mouseCatchedSFX, sounds->miniGameAMG);
    GameEventSystem::Events().mouseFound.Invoke(this);
}

std::string FindTheMouseGame::MessageMouseFound() const {
    return Localization::Localize(messageMouseFound);
}

void FindTheMouseGame::ShowMouse() {
    if (const auto mouse = FindOfType<FindTheMouseGame>()) {
        mouse->CheatShowForDuration();
    } else {
        CheatMessages::Display(StringExtensions::InRed("No active mouse found"));
    }
}

void FindTheMouseGame::CheatShowForDuration() {
    // Also ends the regular schedule, whose Hide could otherwise cut this appearance short.
    StopAllRoutines();
    StartRoutine(ShowForDuration());
}

Routine FindTheMouseGame::ShowForDuration() {
    // Without this reset, a mouse that was caught before would show up but ignore the tap.
    found = false;
    Show();
    co_await WaitForDurationInLevel(appearances.Duration());
    Hide();
}
