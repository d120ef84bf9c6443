#include "engine/render/screen.h"
#include "game/guidance/tips/tip.h"
#include "pointer.h"
#include "script.h"
#include "serve.h"
#include "session.h"

namespace {

constexpr float kOpeningSeconds = 0.5f;  // The window's opening and the hole's shrinking.

/// As a player does: on what it lights when only that closes it. That tap then acts on it as well.
bool DismissTip(Session& session) {
    const Ref<Tip> tip = FindOfType<Tip>();
    if (!tip) {
        return false;
    }
    TapAt(session, tip->ClickOnTargetToClose() ? tip->TargetOnScreen() : Vector2(Screen::Size()) / 2.f);
    return true;
}

/// Waits for a tip, reads it, and closes it with the tap that it asks for.
void TipLine(Session& session, const Line& line) {
    session.ForgetRecentEvents();
    session.RunUntil([] { return static_cast<bool>(FindOfType<Tip>()); },
                     line.Number(0, Session::kDefaultTimeout));
    const Ref<Tip> tip = FindOfType<Tip>();
    session.RunSeconds(kOpeningSeconds);
    DismissTip(session);
    session.RunUntil([&] { return !tip || !tip->IsActiveAndEnabled(); }, kOpeningSeconds * 2);
}

const bool added = AddChore(0, DismissTip) && AddVerb("tip [SECONDS]", TipLine);

}  // namespace
