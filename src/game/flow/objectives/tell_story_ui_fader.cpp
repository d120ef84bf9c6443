/*
 * Fades a canvas group out when a story starts and back in when it finishes, and restores it at
 * once when the level is cleared. Both events end in one routine, of which a single instance runs
 * at a time; it also tells the rest of the UI about the fade through onUiFade.
 */
#include "game/flow/objectives/tell_story_ui_fader.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"

void TellStoryUIFader::Describe(Type<TellStoryUIFader>& type) {
    type.Field("fadeDuration", &TellStoryUIFader::fadeDuration);
    type.Field("debug", &TellStoryUIFader::debug);
}
REGISTER_TYPE(TellStoryUIFader);

void TellStoryUIFader::OnCreate() {
    canvasGroup = Find<CanvasGroup>();
    // Read at creation, before a fade can have changed it, since later fades scale by it.
    originalAlpha = canvasGroup->Alpha();
}

void TellStoryUIFader::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->tellStoryStarted.AddListener({this, &TellStoryUIFader::OnTellStoryStarted});
    events->tellStoryFinished.AddListener({this, &TellStoryUIFader::OnTellStoryFinished});
    events->onClearLevel.AddListener({this, &TellStoryUIFader::OnClearLevel});
}

void TellStoryUIFader::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TellStoryUIFader::OnClearLevel() {
    // A fade that went on would hide the group again.
    fading.Stop();
    SetUsable(true);
    canvasGroup->SetAlpha(1);
}

void TellStoryUIFader::SetUsable(bool usable) {
    canvasGroup->catchesPointer = usable;
    canvasGroup->interactable = usable;
}

void TellStoryUIFader::StartFade(float startAlpha, float endAlpha) {
    // Two running fades would both write the alpha each frame. The new one begins at its given
    // start, not at the alpha reached so far.
    fading.Stop();
    fading = StartRoutine(Fade(startAlpha, endAlpha));
}

Routine TellStoryUIFader::Fade(float startAlpha, float endAlpha) {
    startAlpha *= originalAlpha;
    endAlpha *= originalAlpha;
    SetUsable(endAlpha == 1);
    GameEventSystem::Events().onUiFade.Invoke(endAlpha == 1);
    const double start = Time::RealSinceStart();
    const double seconds = fadeDuration / 1000.0;
    while (Time::RealSinceStart() - start < seconds) {
        // With a duration of 500, 125 milliseconds give a share of 0.25, so a fade from 1 to 0
        // stands at 0.75.
        const auto share = static_cast<float>((Time::RealSinceStart() - start) / seconds);
        canvasGroup->SetAlpha(Lerp(startAlpha, endAlpha, share));
        if (debug) {
            LogInfo(Format("{}{} {}", StringExtensions::InMagenta("Fade "), Name(), canvasGroup->Alpha()));
        }
        co_await NextFrame();
    }
    // The loop ends without reaching a share of 1, so the final alpha is set here; a duration of
    // zero comes straight to this line.
    canvasGroup->SetAlpha(endAlpha);
}
