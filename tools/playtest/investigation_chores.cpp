// What `serve` does in a minigame: it plays the puzzle through the pointer, as a player who has read the
// tutorial and sees where to go.
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "game/investigation/minigames/chromatography/chromatography_minigame.h"
#include "game/investigation/minigames/footprints/footprint_minigame.h"
#include "game/investigation/minigames/hud/mini_game_top_bar_ui.h"
#include "game/investigation/minigames/lock_picking/lock_picking_minigame.h"
#include "game/investigation/minigames/molecules/molecules_minigame.h"
#include "game/investigation/minigames/object_analyze/object_analyze_minigame.h"
#include "game/investigation/minigames/uv_lamp/uv_lamp_minigame.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

namespace {

constexpr float kMoveSeconds = 0.4f;
/// Long enough for the aim, the fill and the blink.
constexpr float kLongestHoldSeconds = 3;

Ref<MiniGameWindow> OpenMinigame() {
    for (const Ref<MiniGameWindow>& window : FindAllOfType<MiniGameWindow>()) {
        if (window->IsOpened() && !window->HasFinished()) {
            return window;
        }
    }
    return {};
}

Vector2 OnScreen(Vector3 world) {
    return Camera::Main()->WorldToScreen(world);
}

/// Runs frames while `waiting` holds, for at most that long.
void HoldWhile(Session& session, float seconds, const std::function<bool()>& waiting) {
    for (int frame = 0; frame * Session::kFrameSeconds < seconds && waiting(); ++frame) {
        session.RunFrames();
    }
}

/// Takes the pick by its rod and turns it onto the tumbler that gives, then holds it there.
bool PickLock(Session& session, const Ref<LockPickingMinigameWindow>& lock) {
    const Ref<LockPicking_Pick> pick = lock->FindInChildren<LockPicking_Pick>();
    const auto good = std::ranges::find_if(lock->Slots(), [](const Ref<LockPicking_Slot>& slot) {
        return slot && slot->Owner()->IsActive() && slot->GoodOne() && !slot->IsValidated();
    });
    if (!pick || pick->Success() || good == lock->Slots().end()) {
        return false;
    }
    // Taken by the middle of its rod, so that the first motion of the drag only turns it.
    const std::optional<Vector2> grip = ScreenPointOf(*pick->Mask()->Child(0)->Owner());
    if (!grip) {
        return false;
    }
    PressAt(session, *grip);
    MoveTo(session, OnScreen((*good)->GetTransform()->Child(0)->Position()), kMoveSeconds);
    HoldWhile(session, kLongestHoldSeconds, [&] { return lock && !lock->HasFinished() && !pick->Success(); });
    Release(session);
    return true;
}

/// Brings the glass's centre over the next print and holds it there.
bool SearchWithTheGlass(Session& session, const Ref<ObjectAnalyzeMinigameWindow>& window) {
    const Ref<ObjectAnalyze_Zoom> zoom = window->Zoom();
    const Ref<ObjectAnalyze_MagnifyingGlass> glass = window->Glass();
    if (!zoom || !glass || !glass->Owner()->IsActive() || !window->TopBar()->BeginMinigame()) {
        return false;
    }
    const std::vector<Ref<ObjectAnalyze_Detail>> details = zoom->FindAllInChildren<ObjectAnalyze_Detail>();
    const auto next =
        std::ranges::find_if(details, [](const auto& detail) { return !detail->IsValidated(); });
    if (next == details.end()) {
        return false;
    }
    const Ref<ObjectAnalyze_Detail> detail = *next;
    const Vector3 lens = zoom->LensOver(detail->GetTransform()->Parent()->Position());
    PressAt(session, OnScreen(lens - glass->TouchOffset()));
    HoldWhile(session, kLongestHoldSeconds,
              [&] { return detail && !detail->IsValidated() && !window->HasFinished(); });
    Release(session);
    return true;
}

/// Holds the lamp so that its light falls on the next print that it has not shown yet.
bool SweepTheLamp(Session& session, const Ref<UVLampMinigameWindow>& window) {
    const Ref<UVLamp_Lamp> lamp = window->FindInChildren<UVLamp_Lamp>();
    const Ref<RectTransform> light = window->LightRect();
    if (!lamp || !light || !window->Setup()) {
        return false;
    }
    const std::vector<Ref<UVLamp_FingerPrint>> prints = window->FindAllInChildren<UVLamp_FingerPrint>();
    const auto next = std::ranges::find_if(prints, [](const auto& print) { return !print->IsValidated(); });
    if (next == prints.end()) {
        return false;
    }
    const Ref<UVLamp_FingerPrint> print = *next;
    const Vector3 fromLamp = light->Position() - lamp->GetTransform()->Position();
    PressAt(session, OnScreen(print->GetTransform()->Position() - fromLamp - lamp->TouchOffset()));
    HoldWhile(session, kLongestHoldSeconds,
              [&] { return print && !print->IsValidated() && !window->HasFinished(); });
    Release(session);
    return true;
}

/// Drags the next sample that belongs under a strip there, and lets go.
bool SortTheInks(Session& session, const Ref<ChromatographyMinigameWindow>& window) {
    const std::vector<Ref<Chromatography_Tile>>& tiles = window->Tiles();
    const auto next = std::ranges::find_if(tiles, [](const Ref<Chromatography_Tile>& tile) {
        return tile && tile->Owner()->IsActive() && tile->CorrectSlot() && !tile->IsSuccess();
    });
    if (next == tiles.end()) {
        return false;
    }
    const Ref<Chromatography_Tile> tile = *next;
    PressAt(session, OnScreen(tile->GetTransform()->Position()));
    MoveTo(session, OnScreen(tile->CorrectSlot()->GetTransform()->Position()), kMoveSeconds);
    Release(session);
    session.RunSeconds(kMoveSeconds);
    return true;
}

/// Carries the next loose atom onto the place of its element; it takes the place as it touches it.
bool RebuildTheMolecule(Session& session, const Ref<MoleculesMinigameWindow>& window) {
    const std::vector<Ref<Molecule>> parts = window->FindAllInChildren<Molecule>();
    const auto isPlace = [](const Ref<Molecule>& part) { return part->GetType().IsA<MoleculeDestination>(); };
    const auto piece = std::ranges::find_if(parts, [&](const Ref<Molecule>& part) { return !isPlace(part); });
    if (piece == parts.end()) {
        return false;
    }
    const auto place = std::ranges::find_if(parts, [&](const Ref<Molecule>& part) {
        return isPlace(part) && part->elementId == (*piece)->elementId;
    });
    if (place == parts.end()) {
        return false;
    }
    const Ref<Molecule> carried = *piece;
    PressAt(session, OnScreen(carried->GetTransform()->Position()));
    MoveTo(session, OnScreen((*place)->GetTransform()->Position()), kMoveSeconds);
    HoldWhile(session, kLongestHoldSeconds, [&] { return carried && !window->HasFinished(); });
    Release(session);
    return true;
}

/// Chooses the sole that made the print, then lays its outline on the print and lets go.
bool MatchTheSole(Session& session, const Ref<FootprintMinigameWindow>& window) {
    const Ref<Footprint_Ground> ground = window->Ground();
    if (!ground || ground->Success()) {
        return false;
    }
    if (!ground->goodMatch) {
        const std::vector<Ref<Image>>& buttons = window->ButtonsImage();
        const auto right = std::ranges::find_if(buttons, [&](const Ref<Image>& image) {
            return image->GetSprite() == window->Shape()->GetSprite();
        });
        if (right == buttons.end()) {
            return false;
        }
        TapAt(session, OnScreen((*right)->GetTransform()->Position()));
        return true;
    }
    PressAt(session, OnScreen(ground->GetTransform()->Position()));
    MoveTo(session, OnScreen(window->Footprint()->GetTransform()->Position()), kMoveSeconds);
    session.RunSeconds(kMoveSeconds);
    Release(session);
    return true;
}

const bool added = AddChore(1, PlayMinigame);

}  // namespace

bool PlayMinigame(Session& session) {
    const Ref<MiniGameWindow> window = OpenMinigame();
    if (!window) {
        return false;
    }
    if (const Ref<LockPickingMinigameWindow> lock = window.As<LockPickingMinigameWindow>()) {
        return PickLock(session, lock);
    }
    if (const Ref<ObjectAnalyzeMinigameWindow> prints = window.As<ObjectAnalyzeMinigameWindow>()) {
        return SearchWithTheGlass(session, prints);
    }
    if (const Ref<UVLampMinigameWindow> lamp = window.As<UVLampMinigameWindow>()) {
        return SweepTheLamp(session, lamp);
    }
    if (const Ref<ChromatographyMinigameWindow> inks = window.As<ChromatographyMinigameWindow>()) {
        return SortTheInks(session, inks);
    }
    if (const Ref<MoleculesMinigameWindow> molecules = window.As<MoleculesMinigameWindow>()) {
        return RebuildTheMolecule(session, molecules);
    }
    if (const Ref<FootprintMinigameWindow> prints = window.As<FootprintMinigameWindow>()) {
        return MatchTheSole(session, prints);
    }
    return false;
}
