#include "engine/render/screen.h"
#include "game/guidance/tips/tip.h"
#include "pointer.h"
#include "serve.h"

namespace {

bool DismissTip(Session& session) {
    if (!FindOfType<Tip>()) {
        return false;
    }
    TapAt(session, Vector2(Screen::Size()) / 2.f);
    return true;
}

const bool added = AddChore(0, DismissTip);

}  // namespace
