/*
 * Lets the hints in `gameHints` compete for one arrow and places its sprites at the winner's
 * button. OnEnable builds the hints and subscribes to the level's events, which switch `active`;
 * while that and the player's option are on, OnUpdate ticks the hints, picks the highest priority
 * among `hintRequests` and empties that list. The winner stays in `currentHint` until HideHint
 * drops it or a higher priority takes over. ShowHint asks it for its target afresh on each call,
 * so it also serves to move an arrow that is already out.
 */
#include "game/guidance/hints/hint_manager.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/buttons/game_button.h"
#include "game/flow/levels/level.h"
#include "game/flow/objectives/base_objective.h"
#include "game/guidance/hints/hint_kinds.h"

namespace {

PlayerData::ProfileBool gSHO(HintManager::globalShowHintsKey, true);

// Over everything on the floor, figures included, and under the shift's bar, the tray and every pop-up,
// which share one order with the world here: a higher one would point through the pause menu and the tips.
constexpr int kArrowSortingOrder = 460;
constexpr float kArrowDepth = -6;  // Towards the camera, in front of the floor.
constexpr int kLastLevelWithoutHints = 2;
// Equal to the restock hint's 100 and below the mission's 110. When tutorial and restock ask in
// the same update, the tutorial wins because it is ticked first.
constexpr int kTutorialHintPriority = 100;

// Turns about z only, so that the arrow's own up lies along `up`: (0, 1) gives 0 degrees, (1, 0)
// gives -90 and (-1, 0) gives 90. A vector of no length has no angle and leaves the arrow upright.
void TurnUpTo(Transform& transform, Vector2 up) {
    const float degrees = glm::length(up) > 0 ? glm::degrees(std::atan2(-up.x, up.y)) : 0;
    transform.SetEuler({0, 0, degrees});
}

}  // namespace

void HintManager::Describe(Type<HintManager>& type) {
    type.Field("spriteRenderers", &HintManager::spriteRenderers);
}
REGISTER_TYPE(HintManager);

bool HintManager::GlobalShowHintsOption() {
    return gSHO.Value();
}

// The saved value keeps OnUpdate from going on but does not remove an arrow that is already out,
// so the sprites' objects are switched too. Without an instance, only the value is saved.
void HintManager::SetGlobalShowHintsOption(bool value) {
    gSHO.SetValue(value);
    if (const Ref<HintManager> manager = Instance()) {
        manager->ShowArrowSprites(value);
    }
}

// Switches the objects that own the sprites, while ShowHint and HideHint switch the renderers. The
// two are independent, so turning the option back on does not by itself light an arrow that no
// hint holds.
void HintManager::ShowArrowSprites(bool shown) {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        if (sprite) {
            sprite->Owner()->SetActive(shown);
        }
    }
}

void HintManager::OnEnable() {
    Singleton::OnEnable();
    active = false;
    showingHint = false;
    currentHint = nullptr;
    gameHints.clear();
    hintRequests.clear();
    // The order matters: OnUpdate ticks this list from its end, so the mission hint comes first of
    // these four and the restock hint last.
    AddHint(std::make_shared<RestockHint>());
    AddHint(std::make_shared<StationAskedHint>());
    AddHint(std::make_shared<ProductAskedHint>());
    AddHint(std::make_shared<MissionHint>());
    for (const std::shared_ptr<GameHint>& hint : std::vector(gameHints)) {
        hint->Enable();
    }
    const auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener({this, &HintManager::OnStartOfShift});
    events->levelFinished.AddListener({this, &HintManager::OnLevelFinished});
    events->levelLeft.AddListener({this, &HintManager::OnLevelFinished});
    events->tutorialStarted.AddListener({this, &HintManager::OnTutorialStarted});
    events->introFinished.AddListener({this, &HintManager::OnIntroFinished});
    events->missionStarted.AddListener({this, [this] { HideHint(); }});
}

void HintManager::AddHint(std::shared_ptr<GameHint> hint) {
    gameHints.push_back(std::move(hint));
}

void HintManager::OnDisable() {
    // Has to come before the hints are disabled, so that the current one hears HidingHint while it
    // is still enabled.
    HideHint();
    for (const std::shared_ptr<GameHint>& hint : gameHints) {
        hint->Disable();
    }
    GameEventSystem::UnregisterFromAllEvents(this);
    Singleton::OnDisable();
}

void HintManager::OnStartOfShift(Ref<Level> level) {
    // Levels 1 and 2 go without hints; level 3 and up get them. A null level or a number of 0 or
    // less also passes on to `active = true`.
    if (level && level->levelNumber <= kLastLevelWithoutHints && level->levelNumber > 0) {
        LogInfo(Format("Playing level {0}, disabling HintManager...", level->levelNumber));
        Owner()->SetActive(false);
        return;
    }
    active = true;
}

void HintManager::OnLevelFinished() {
    active = false;
    // Clearing `active` only stops further updates; an arrow already out has to be taken away
    // here.
    HideHint();
}

void HintManager::OnTutorialStarted() {
    active = true;
    const auto hint = std::make_shared<TutorialHint>(kTutorialHintPriority);
    AddHint(hint);
    // OnEnable's loop covered only the hints that existed then, so a later one must be enabled by
    // hand.
    hint->Enable();
}

void HintManager::OnIntroFinished() {
    active = false;
    const auto tutorial = std::ranges::find_if(gameHints, [](const std::shared_ptr<GameHint>& hint) {
        const GameHint& kind = *hint;
        // Compares the dynamic type through the reference, so only a TutorialHint itself matches,
        // not a class derived from it.
        return typeid(kind) == typeid(TutorialHint);
    });
    if (tutorial != gameHints.end()) {
        // This copy keeps the hint alive after the erase, so that Disable can still run on it.
        const std::shared_ptr<GameHint> removed = *tutorial;
        gameHints.erase(tutorial);
        removed->Disable();
    }
}

void HintManager::OnUpdate() {
    if (!active || !GlobalShowHintsOption()) {
        return;
    }
    // From the last to the first, so that requests come in the order tutorial, mission, product, station,
    // restock, and the earlier of two equals wins.
    const std::vector<std::shared_ptr<GameHint>> hints = gameHints;
    for (auto hint = hints.rbegin(); hint != hints.rend(); ++hint) {
        (*hint)->Tick();
    }
    std::shared_ptr<GameHint> chosen;
    for (const std::shared_ptr<GameHint>& request : hintRequests) {
        if (!chosen || request->Priority() > chosen->Priority()) {
            chosen = request;
        }
    }
    // Only a strictly higher priority displaces the current hint: while the station hint (90)
    // holds the arrow, a product request (80) is dropped, but a restock request (100) takes over.
    if (chosen && (!currentHint || chosen->Priority() > currentHint->Priority())) {
        if (currentHint) {
            currentHint->HidingHint();
        }
        currentHint = chosen;
        ShowHint();
    }
    // Requests count for one update; a hint that lost has to ask again.
    hintRequests.clear();
}

void HintManager::RequestShowHint(const std::shared_ptr<GameHint>& hint) {
    if (hint && std::ranges::find(hintRequests, hint) == hintRequests.end()) {
        hintRequests.push_back(hint);
    }
}

// Compares addresses, so a hint can give up the arrow only while it holds it itself.
void HintManager::RequestHideHint(const GameHint& hint) {
    if (currentHint.get() == &hint) {
        HideHint();
    }
}

void HintManager::HideHint() {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        if (sprite) {
            sprite->SetEnabled(false);
        }
    }
    showingHint = false;
    if (currentHint) {
        currentHint->HidingHint();
    }
    currentHint = nullptr;
}

void HintManager::RecomputeArrowPosition() {
    if (showingHint) {
        ShowHint();
    }
}

void HintManager::ShowHint() {
    const Ref<GameButton> target = currentHint ? currentHint->GetGameButtonHint() : nullptr;
    // An objective keeps the arrow to itself without showing it; a hint that lost its target waits.
    if (!target || target.As<BaseObjective>()) {
        return;
    }
    Transform& arrow = *GetTransform();
    // The button's own anchor decides both place and angle: an anchor at (2, 3, 0) puts the arrow
    // at (2, 3, -6), turned against the anchor's screen direction.
    if (const std::shared_ptr<AnchorPoint> anchor = target->hintPoint) {
        arrow.SetPosition(anchor->WorldPosition() + Vector3(0, 0, kArrowDepth));
        const Vector2 direction = anchor->ScreenDirection();
        TurnUpTo(arrow, -direction);
    } else {
        TipCorners corners;
        if (const Ref<Pointable> pointable = target->FindInChildren<Pointable>()) {
            pointable->GetWorldCorners(corners);
        } else {
            SceneObjectExtensions::GetWorldCorners(target->Owner().Get(), corners,
                                                   Camera::Main()->GetTransform());
        }
        // Without an anchor the arrow stands upright, halfway between the second and third corner:
        // (0, 2) and (4, 2) give (2, 2).
        arrow.SetPosition((corners[1] + corners[2]) / 2.f);
        TurnUpTo(arrow, {0, 1});
    }
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        if (sprite) {
            sprite->SetSortingOrder(kArrowSortingOrder);
            sprite->SetEnabled(true);
        }
    }
    showingHint = true;
    currentHint->ShowingHint();
}
