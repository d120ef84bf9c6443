#include "engine/render/screen.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/unlock_popup.h"
#include "pointer.h"
#include "script.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

namespace {

constexpr float kOpeningSeconds = 0.5f;  // The window's opening and the hole's shrinking.

/// A tip, or the pop-up with which the shop's tip presents the shop.
Ref<PopupBaseWindow> OpenTip() {
    if (const Ref<Tip> tip = FindOfType<Tip>()) {
        return tip;
    }
    return FindOfType<UnlockPopup>();
}

}  // namespace

/// As a player does: on what it lights when only that closes it, and that tap then acts on it as well; on
/// the pop-up's button.
bool DismissTip(Session& session) {
    const Ref<PopupBaseWindow> window = OpenTip();
    if (!window) {
        return false;
    }
    std::optional<Vector2> point = Vector2(Screen::Size()) / 2.f;
    if (const Ref<Tip> tip = window.As<Tip>(); tip && tip->ClickOnTargetToClose()) {
        point = tip->TargetOnScreen();
    } else if (const Ref<SceneObject> ok = window.As<Tip>() ? nullptr : FindObject("Panel/Ok")) {
        point = ScreenPointOf(*ok);
    }
    TapAt(session, point.value_or(Vector2(Screen::Size()) / 2.f));
    return true;
}

namespace {

/// Waits for a tip, reads it, and closes it with the tap that it asks for.
void TipLine(Session& session, const Line& line) {
    session.ForgetRecentEvents();
    session.RunUntil([] { return static_cast<bool>(OpenTip()); }, line.Number(0, Session::kDefaultTimeout));
    const Ref<PopupBaseWindow> window = OpenTip();
    session.RunSeconds(kOpeningSeconds);
    DismissTip(session);
    session.RunUntil([&] { return !window || !window->IsActiveAndEnabled(); }, kOpeningSeconds * 2);
}

/// An open tip reacts where a tap closes it: on what it lights, or anywhere.
void CollectTips(std::vector<Tappable>& found) {
    if (const Ref<Tip> tip = FindOfType<Tip>()) {
        found.push_back({tip->Owner()->DebugPath(),
                         tip->ClickOnTargetToClose() ? tip->TargetOnScreen() : Vector2(Screen::Size()) / 2.f,
                         tip->Owner()});
    }
}

const bool added = AddChore(0, DismissTip) && AddVerb("tip [SECONDS]", TipLine) && AddTappables(CollectTips);

}  // namespace
