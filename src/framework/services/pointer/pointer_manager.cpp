/*
 * Finds the one pointable under the pointer each frame and turns the pointer's movement, press and
 * lift into enter, exit, pressed, released and clicked events. Pointables register in a static
 * main list; during a mission, VRAXPointerManager makes the search use the pointables below the
 * objective instead. OnUpdate first renews pointedObjects, then handles a press, then a release,
 * and skips all of it while input is blocked. A click needs an object to be in both pressedObjects
 * and pointedObjects when the pointer goes up.
 */
#include "framework/services/pointer/pointer_manager.h"

#include "engine/data/describe.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/windows/popup_manager.h"

namespace {

using Pointables = std::vector<Ref<Pointable>>;

bool Holds(const Pointables& list, const Ref<Pointable>& pointable) {
    return std::ranges::count(list, pointable) > 0;
}

/// Last first. `visit` may take entries out of the list.
template <class F>
void ForEachBackwards(const Pointables& list, F visit) {
    // The size is checked again at each step because a visit may shrink the list: if the visit of
    // index 2 removes two of three entries, index 1 is passed over and index 0 comes next. The
    // visitor gets its own reference, since the entry in the list may be erased while it runs.
    for (size_t i = list.size(); i-- > 0;) {
        if (i < list.size() && list[i]) {
            visit(Ref<Pointable>(list[i]));
        }
    }
}

}  // namespace

// Static, so pointables can register whether or not a manager exists yet.
Pointables PointerManager::_pointableObjects;
Pointables PointerManager::_alternateObjects;

void PointerManager::Describe(Type<PointerManager>& type) {
    type.Field("myCamera", &PointerManager::myCamera);
    type.Field("enableMultiTouch", &PointerManager::enableMultiTouch);
    AddCheat(type, CheatCategory::Global, "PointableStatus", &PointableStatus);
}
REGISTER_TYPE(PointerManager);
REGISTER_TYPE(VRAXPointerManager);
REGISTER_ENUM(PointerManager::eBlockedBy, None, BaseGesture, Blocker_UI, Pause_Menu);
REGISTER_ENUM(VRAXPointerManager::eVRAXBlockedBy, Shop, Cinematic, Loading, Challenge, Tips, FTUE);

void PointerManager::AddPointableObject(const Ref<Pointable>& pointable) {
    // A second entry is refused loudly. Callers that may already be registered have to remove
    // themselves first, as UIPointable does.
    if (Holds(_pointableObjects, pointable)) {
        throw std::logic_error("Already in pointable list : " +
                               SceneObjectExtensions::HierarchyPath(pointable));
    }
    _pointableObjects.push_back(pointable);
}

void PointerManager::RemovePointableObject(const Ref<Pointable>& pointable) {
    std::erase(_pointableObjects, pointable);
    if (Exists()) {
        // Also leaves the lists of the current frame, so a pointable disabled by an event handler
        // gets no further events from them and no exit. pressedObjects keeps it, which lets
        // Release still lower its pressed flag.
        std::erase(instance->newlyPointedObjects, pointable);
        std::erase(instance->pointedObjects, pointable);
    }
}

void PointerManager::ClearPointableList() {
    _pointableObjects.clear();
}

const Pointables& PointerManager::pointableObjects() {
    return usesAlternateList ? _alternateObjects : _pointableObjects;
}

void PointerManager::Block(int bits, bool on) {
    if (Exists()) {
        instance->SetBlockTo(bits, on);
    }
}

std::string PointerManager::NamesOfSetBits(const TypeInfo& bits) const {
    std::string names;
    for (const TypeInfo::Enumerator& bit : bits.Enumerators()) {
        // Each name brings its own leading space, so an empty result means that no bit is set.
        names += IsBlockedBy(bit.value) ? " " + bit.name : "";
    }
    return names;
}

std::string PointerManager::GetBlockerList() const {
    return NamesOfSetBits(TypeOf<eBlockedBy>());
}

void PointerManager::PointableStatus() {
    const std::string blockers = Instance()->GetBlockerList();
    CheatMessages::Display("Blocking :" + (blockers.empty() ? " Nothing" : blockers));
    CheatMessages::Display(Format("Pointable count : {}", pointableObjects().size()));
    // Besides printing once, the cheat switches the lasting display in OnDebugGui on or off.
    instance->showBlocks = !instance->showBlocks;
}

// Runs two contests in one pass: the highest priority among those that override, and the smallest
// z among the rest. Any winner by priority beats every winner by depth, so an override with
// priority 1 wins over a nearer object without one. Both comparisons are strict and the list is
// walked from its end, so a tie goes to the entry added last.
Ref<Pointable> PointerManager::PointableAt(Vector2 point) {
    Ref<Pointable> byPriority;
    Ref<Pointable> byDepth;
    int bestPriority = std::numeric_limits<int>::min();
    float nearest = std::numeric_limits<float>::max();
    ForEachBackwards(pointableObjects(), [&](const Ref<Pointable>& pointable) {
        // A mission's list keeps its disabled entries.
        if (!pointable->IsActiveAndEnabled() || !pointable->HitboxesContainPoint(point)) {
            return;
        }
        if (pointable->overridePriority && pointable->priority > bestPriority) {
            bestPriority = pointable->priority;
            // An override that does not beat the best priority falls through to the depth contest.
            // That has no effect on the result once byPriority is set.
            byPriority = pointable;
        } else if (const float z = pointable->GetTransform()->Position().z; z < nearest) {
            nearest = z;
            byDepth = pointable;
        }
    });
    return byPriority ? byPriority : byDepth;
}

void PointerManager::OnCreate() {
    Singleton::OnCreate();
    Input::SetMultiTouchEnabled(enableMultiTouch);
}

void PointerManager::OnUpdate() {
    const Vector2 pointer = Input::PointerPosition();
    const Vector2 screen = Screen::Size();
    // In such a frame nothing is sent, not even an exit, and the lists stay as they were.
    if (IsBlocked() || pointer.x < 0 || pointer.y < 0 || pointer.x > screen.x || pointer.y > screen.y) {
        return;
    }
    // Must precede Press: a finger that has just landed had no hover before, so its target is
    // known only after this. With press before release, a tap that begins and ends within one
    // frame still clicks.
    UpdatePointed(myCamera->ScreenToWorld({pointer, 0}));
    if (Input::WentDown()) {
        Press();
    }
    if (Input::WentUp()) {
        Release();
    }
}

void PointerManager::UpdatePointed(Vector2 point) {
    newlyPointedObjects.clear();
    if (const Ref<Pointable> found = PointableAt(point)) {
        newlyPointedObjects.push_back(found);
    }
    // Exits are raised before enters, so a handler never sees the new object entered while the old
    // one still counts as pointed at.
    ForEachBackwards(pointedObjects, [&](const Ref<Pointable>& pointable) {
        if (!Holds(newlyPointedObjects, pointable)) {
            // Taken out before the event, so the list is already up to date if the handler removes
            // pointables or causes another change.
            std::erase(pointedObjects, pointable);
            pointable->TriggerOnPointerExit();
        }
    });
    ForEachBackwards(newlyPointedObjects, [&](const Ref<Pointable>& pointable) {
        if (!Holds(pointedObjects, pointable)) {
            // Added before the event: if the handler disables the object, RemovePointableObject
            // finds it here and takes it out again.
            pointedObjects.push_back(pointable);
            pointable->TriggerOnPointerEnter();
        }
    });
}

void PointerManager::Press() {
    // A copy, because pointedObjects goes on changing while the pointer is held. Release compares
    // the two.
    pressedObjects = pointedObjects;
    ForEachBackwards(pressedObjects, [](const Ref<Pointable>& pointable) { pointable->TriggerOnPressed(); });
}

// Press on one object, slide to another and lift: the second gets the released event, the first
// only has its pressed flag lowered, and neither is clicked. Lifting over the object that was
// pressed gives released, then clicked.
void PointerManager::Release() {
    ForEachBackwards(pointedObjects, [](const Ref<Pointable>& pointable) { pointable->TriggerOnReleased(); });
    ForEachBackwards(pressedObjects,
                     [](const Ref<Pointable>& pointable) { pointable->SetPointableIsPressed(false); });
    // Emptied before the clicks are raised, so a click handler that calls EndPressNow finds no
    // press under way and does not release a second time.
    const Pointables pressed = std::exchange(pressedObjects, {});
    ForEachBackwards(pointedObjects, [&](const Ref<Pointable>& pointable) {
        if (Holds(pressed, pointable)) {
            pointable->TriggerOnClicked();
        }
    });
}

// Completes a press early, with its release and click, as if the pointer had gone up now.
// pressedObjects is empty afterwards, so the real lift brings no second click.
void PointerManager::EndPressNow() {
    if (!Exists()) {
        return;
    }
    PointerManager& manager = *Instance();
    // A finger that lifted in this frame has not been seen yet if the manager comes later in it.
    const bool underWay = Input::IsHeld() || Input::WentUp();
    if (underWay && !manager.IsBlocked() && !manager.pressedObjects.empty()) {
        manager.Release();
    }
}

void PointerManager::OnDebugGui() {
    if (const std::string blockers = showBlocks ? GetBlockerList() : ""; !blockers.empty()) {
        const GuiStyle style{.background = {0, 0, 0, 0.25f}};
        Gui::Label(Gui::Reserve(Gui::Measure(blockers, style)), blockers, style);
    }
}

void PointerManager::OnDestroy() {
    // The lists are static and would otherwise outlive the manager with their entries.
    _pointableObjects.clear();
    _alternateObjects.clear();
}

std::string VRAXPointerManager::GetBlockerList() const {
    return PointerManager::GetBlockerList() + NamesOfSetBits(TypeOf<eVRAXBlockedBy>());
}

std::string VRAXPointerManager::AlternateListNames() {
    std::string names;
    for (const Ref<Pointable>& pointable : _alternateObjects) {
        names += pointable ? " " + pointable->Name() : "";
    }
    return names;
}

void VRAXPointerManager::OnCreate() {
    // The base class sets up the singleton and multi-touch before the listeners are added.
    PointerManager::OnCreate();
    const auto events = GameEventSystem::Context(this);
    events->levelFinished.AddListener({this, &VRAXPointerManager::BlockForLoading});
    events->requestOpenLoadingScreen.AddListener({this, &VRAXPointerManager::BlockForLoading});
    events->requestCloseLoadingScreen.AddListener({this, &VRAXPointerManager::UnblockForLoading});
    events->missionPrepare.AddListener({this, &VRAXPointerManager::OnMissionPrepare});
    events->missionFinished.AddListener({this, &VRAXPointerManager::UseMainList});
    events->onClearLevel.AddListener({this, &VRAXPointerManager::UseMainList});
    // It comes with a scene, after the request for the loading screen.
    if (PopupManager::IsLoadingScreenUp()) {
        BlockForLoading();
    }
}

void VRAXPointerManager::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
    PointerManager::OnDestroy();
}

void VRAXPointerManager::OnMissionPrepare(const Ref<BaseObjective>& objective) {
    // The alternate list has to be given up through UseMainList, on missionFinished or
    // onClearLevel, before another mission may prepare.
    if (usesAlternateList) {
        throw std::logic_error("Only one mission is supposed to start");
    }
    // The objective's object is still inactive at this point.
    _alternateObjects = objective.As<SceneElement>()->FindAllInChildren<Pointable>(engine::Search::All);
    // From here on the search sees only the objective's pointables. Others that are enabled
    // meanwhile still enter the main list, but cannot be hit until UseMainList.
    usesAlternateList = true;
}

// Registration has kept the main list current during the mission, so nothing needs rebuilding. A
// second call, as when a level is cleared after its mission has finished, changes nothing.
void VRAXPointerManager::UseMainList() {
    _alternateObjects.clear();
    usesAlternateList = false;
}
