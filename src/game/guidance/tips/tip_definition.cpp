/*
 * Carries a tip from its trigger to its open pop-up, and keeps its done and triggered flags in the
 * player's profile. Init stores the tracker and lets a tip that is not done register its
 * listeners, so it has to run before any request. A trigger calls one of the RequestOpen methods,
 * which reduce the target to four corners and queue a callback with the tracker. When granted, the
 * callback opens the pop-up, if need be after waiting for the world map. The pop-up later calls
 * Seen, which ends the tip for good unless it is reset.
 */
#include "game/guidance/tips/tip_definition.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/vrax_call_builder.h"
#include "framework/services/localization/localization.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/windows/popup_manager.h"
#include "game/characters/balloons/station_balloon.h"
#include "game/characters/character.h"
#include "game/floor/customers/customer.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"

namespace {

constexpr float kMapPollInterval = 2;  // Real seconds.
constexpr Color kNameColor{1, 0.6f, 0.7f};

// Has no behaviour of its own: it only gives OpenOnceMapIsFree a component to run on.
class RoutineHost : public Component {};

// Builds the list anew at each call, so the colours follow the current flags: blue for done, black
// for the rest.
std::vector<CheatChoice> TipChoices() {
    std::vector<CheatChoice> choices;
    for (const Ref<TipDefinition>& tip : TipDefinitionsList::Instance()->tips) {
        choices.push_back(
            {.label = tip->Name(), .value = tip, .color = tip->Done() ? Color{0, 0, 1} : Color::Black()});
    }
    return choices;
}

// This runs during static initialisation, so it hands over the function rather than a finished
// list.
const bool listed = VRAXCallBuilder::AddList<Ref<TipDefinition>>({TipChoices});

}  // namespace

REGISTER_ENUM(TipDefinition::ArrowType, UpRight, UpLeft, DownRight, DownLeft);

void TipDefinition::Describe(Type<TipDefinition>& type) {
    type.Field("tipTemplate", &TipDefinition::tipTemplate);
    type.Field("message", &TipDefinition::message).Annotate(LocalizedTextAttribute{});
    type.Field("onlyInWorldMap", &TipDefinition::onlyInWorldMap);
    type.Field("arrowPointsTo", &TipDefinition::arrowPointsTo);
    type.Field("overridePosition", &TipDefinition::overridePosition);
    type.Field("showArrow", &TipDefinition::showArrow);
    type.Field("showTargetFx", &TipDefinition::showTargetFx);
    type.Field("showNewArrow", &TipDefinition::showNewArrow);
    type.Field("tapToContinue", &TipDefinition::tapToContinue);
    type.Field("clickAnywhere", &TipDefinition::clickAnywhere);
    type.Field("arrowType", &TipDefinition::arrowType);
    type.Field("arrowX", &TipDefinition::arrowX);
}
REGISTER_TYPE(TipDefinition);

void TipDefinitionsList::Describe(Type<TipDefinitionsList>& type) {
    type.Field("tips", &TipDefinitionsList::tips);
}
REGISTER_TYPE(TipDefinitionsList);

// Created at first use, unset by default. The tip's name is part of the key, so two tips of the
// same name would share a flag, and a renamed tip starts with a fresh one.
PlayerData::ProfileBool& TipDefinition::Flag(std::optional<PlayerData::ProfileBool>& flag,
                                             const std::string& prefix) const {
    return flag ? *flag : flag.emplace(prefix + Name(), false);
}

void TipDefinition::Init(const Ref<TipsTracker>& tracker) {
    // Clears earlier listeners first, so that a second Init does not register them twice.
    GameEventSystem::UnregisterFromAllEvents(this);
    if (!Done()) {
        myTracker = tracker;
        InternalInit(GameEventSystem::Context(this));
    }
}

// Changes the flags alone; the listeners come back with the next Init.
void TipDefinition::Reset() {
    SetDone(false);
    SetTriggered(false);
}

void TipDefinition::Unlock() {
    SetDone(true);
    SetTriggered(true);
}

// The flag is set and the listeners are gone before the tracker moves on, so whatever it starts
// next finds this tip finished.
void TipDefinition::Seen() {
    SetDone(true);
    Unregister();
    myTracker->Seen();
}

void TipDefinition::Unregister() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

std::string TipDefinition::ToString() const {
    // A flag not used yet prints as nothing, so that printing does not create it.
    return Format("{} {} {}", StringExtensions::InColor(Name(), kNameColor), done ? done->ToString() : "",
                  triggered ? triggered->ToString() : "");
}

std::string TipDefinition::GetMessage() const {
    return Localization::Localize(message);
}

void TipDefinition::RequestOpen(const TipCorners& corners) {
    // Marked when the tip asks, not when it opens, so a tip still in the queue already counts as
    // triggered.
    SetTriggered(true);
    // The corners are copied into the callback: the tip opens where its target was at the time of
    // the request, however long the queue takes.
    myTracker->RequestOpen({this, [this, corners] { OpenRequestGranted(corners); }}, Name(),
                           "OpenRequestGranted");
}

void TipDefinition::RequestOpenOn(const Pointable& target) {
    TipCorners corners;
    target.GetWorldCorners(corners);
    RequestOpen(corners);
}

void TipDefinition::RequestOpenOn(Customer& target) {
    const Bounds head = target.GetCharacter()->GetHeadSkinnedMeshRenderer()->WorldBounds();
    const Vector3 center = head.Center();
    // The length of the half sizes gives a square round the whole head: (3, 4, 0) makes d 5 and
    // the side 10. The corners run from lower left over the top to lower right, as Tip takes the
    // first and third for opposite ones.
    const float d = glm::length(head.Extents());
    RequestOpen({center + Vector3(-d, -d, 0), center + Vector3(-d, d, 0), center + Vector3(d, d, 0),
                 center + Vector3(d, -d, 0)});
}

void TipDefinition::RequestOpenOn(const RectTransform& target) {
    RequestOpen(target.WorldCorners());
}

void TipDefinition::RequestOpenOn(SceneObject& target) {
    TipCorners corners;
    SceneObjectExtensions::GetWorldCorners(&target, corners, Camera::Main()->GetTransform());
    RequestOpen(corners);
}

// Nothing is requested yet: that happens when the balloon opens. The balloon is remembered,
// because DoOpen takes the tap zone from it.
void TipDefinition::OpenOnCustomerStationBalloon(const Ref<Customer>& customer) {
    balloon = customer->GetCharacter()->GetBalloon().As<StationBalloon>();
    balloon->SetOpenCallback({this, &TipDefinition::OnBallonOpened});
}

void TipDefinition::OnBallonOpened() {
    RequestOpenOn(*balloon->StationImage()->GetRect());
}

void TipDefinition::OpenRequestGranted(const TipCorners& corners) {
    if (onlyInWorldMap && WorldMapDayButton_UI::preventPopups) {
        // The wait gets an object of its own, which the routine destroys when it is over.
        const Ref<SceneObject> host = SceneObject::Create(Name() + " waits");
        const Ref<Component> runner = host->Add<RoutineHost>();
        runner->StartRoutine(OpenOnceMapIsFree(runner, corners));
    } else {
        DoOpen(corners);
    }
}

Routine TipDefinition::OpenOnceMapIsFree(Ref<Component> host, TipCorners corners) {
    while (WorldMapDayButton_UI::preventPopups) {
        // Counted in real time, so stopped game time does not hold it up. The tip may open up to
        // two seconds after the map is free.
        co_await RealSeconds(kMapPollInterval);
    }
    Destroy(host->Owner());
    DoOpen(corners);
}

Ref<Tip> TipDefinition::DoOpen(const TipCorners& corners) {
    if (!tipTemplate) {
        LogError("The tip " + Name() + " has no pop-up template");
    }
    const Ref<Tip> tip = tipTemplate ? PopupManager::PopWindow(tipTemplate) : nullptr;
    if (!tip) {
        // Lets the queue go on although nothing opened; the done flag stays unset.
        myTracker->Seen();
        return {};
    }
    tip->Init(GetMessage(), this, corners);
    // Has to follow Init, which aims at `corners`. Only the hole and the tap zone move to the
    // balloon's hit area, while the bubble stays where Init put it.
    if (const Ref<Pointable> hitArea = balloon ? balloon->FindInChildren<Pointable>(Search::All) : nullptr) {
        TipCorners balloonCorners;
        hitArea->GetWorldCorners(balloonCorners);
        tip->SetRects(balloonCorners);
    }
    onTipOpened.Invoke(tip);
    return tip;
}
