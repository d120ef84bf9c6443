// `back to TARGET` leaves whatever is on screen as a lost player would, until TARGET can be tapped.
// `finish shift` leaves the pause menu and serves to the end, if a shift is under way.

#include "engine/render/screen.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/tips/tip.h"
#include "platform/pause/pause_manager.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

namespace {

constexpr int kMostTries = 60;
/// Longer than the map takes to open a pop-up by itself.
constexpr float kSettleSeconds = 5;
/// The buttons that lead towards the map's first page, the best first.
constexpr const char* kWaysOut[] = {"ToMap", "Continue", "Ok", "GUI_RatingPrompt_Later", "Hint", "OpenUp",
                                    "MainMenu/Play", "PreviousPage",
                                    // A scene of the story is skipped where it may be, and otherwise read on.
                                    "SkipScene", "NextLine"};

std::optional<Vector2> ReactingPoint(const std::string& target) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(target);
    for (const Tappable& tappable : AllTappables()) {
        if (std::ranges::count(objects, tappable.object) > 0) {
            return tappable.point;
        }
    }
    return std::nullopt;
}

bool TapIfItReacts(Session& session, const std::string& target) {
    const std::optional<Vector2> point = ReactingPoint(target);
    if (point) {
        TapAt(session, *point);
        session.RunSeconds(1);
    }
    return point.has_value();
}

void StepBack(Session& session) {
    // A tip takes no back key and offers no button: it asks for a tap, anywhere or on what it lights.
    if (DismissTip(session)) {
        session.RunSeconds(1);
        return;
    }
    for (const char* button : kWaysOut) {
        if (TapIfItReacts(session, button)) {
            TapIfItReacts(session, "GUI_Global_Yes");
            return;
        }
    }
    session.Play("key Escape");
}

std::string WhatReacts() {
    std::string names;
    for (const Tappable& tappable : AllTappables()) {
        names += Format(" '{}'", tappable.name);
    }
    return names.empty() ? " nothing" : names;
}

void BackTo(Session& session, const Line& line) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const bool wasThere = ReactingPoint(line.arguments[0]).has_value();
        session.RunSeconds(kSettleSeconds);
        if (!ReactingPoint(line.arguments[0])) {
            StepBack(session);
        } else if (wasThere) {
            session.ForgetRecentEvents();
            return;
        }
    }
    throw Failure("a dead end; what reacts is" + WhatReacts());
}

void FinishShift(Session& session, const Line&) {
    session.RunSeconds(kSettleSeconds);
    for (int tries = 0; tries < kMostTries && PauseManager::IsPaused(); ++tries) {
        session.Play("key Escape");
        session.RunSeconds(1);
    }
    if (LevelScheduler::Exists() && LevelScheduler::IsInGamePlay()) {
        session.Play("serve");
    }
}

const bool added = AddVerb("back to TARGET", BackTo) && AddVerb("finish shift", FinishShift);

}  // namespace
