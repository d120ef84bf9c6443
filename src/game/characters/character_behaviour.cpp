/*
 * Holds the orders and the state machine by which a figure acts, and hands its looks on to the
 * `Character` on the same object. `EnableTick` hooks `Tick` into that `Character`, and `OnDisable`
 * ends the current state and unhooks it again. Orders wait in a shared deque, taken from the
 * front, which a caller may save, clear and later restore. Turning is only requested here: the
 * `Character` does it, step by step, from the target it is given.
 */
#include "game/characters/character_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/services/debug/cheat_function.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/states/character_state.h"
#include "game/characters/states/move_to_param.h"
#include "game/floor/stations/station.h"

namespace {

constexpr Vector3 kCameraPoint{0, 0, -100};

std::string WeightLine(const std::string& name, float weight) {
    return Format("<color={}>{} {:.2f}</color>\n", weight > 0 ? "green" : "grey", name, weight);
}

// Lists the animator's own weighted clips first, then the clip player's states if it has a player.
std::string ClipListing(Animator& animator) {
    std::string listing;
    for (const WeightedClip& playing : animator.CurrentClips()) {
        listing += WeightLine(playing.clip->Name(), playing.weight);
    }
    if (const Ref<ClipPlayer> player = animator.Find<ClipPlayer>()) {
        listing += Format("Clip player {} {}\n", player->IsEnabled() ? "on" : "off",
                          player->Clip() ? player->Clip()->Name() : "");
        for (const Ref<ClipState>& state : player->States()) {
            listing += WeightLine(state->Name(), state->Weight());
        }
    }
    return listing;
}

}  // namespace

void CharacterBehaviour::Describe(Type<CharacterBehaviour>& type) {
    type.Field("speed", &CharacterBehaviour::speed);
    AddCheat(type, CheatCategory::InGame, "ToggleShowAnimStates", &ToggleShowAnimStates);
}
REGISTER_TYPE(CharacterBehaviour);

const Ref<Character>& CharacterBehaviour::GetCharacter() {
    // Only a successful search is kept, so without a `Character` each call searches again and logs
    // again.
    if (!_character) {
        _character = Find<Character>();
    }
    if (!_character) {
        LogError(Name() + " inherits CharacterBehaviour but has not Character component");
    }
    return _character;
}

void CharacterBehaviour::EnableTick() {
    // `onTick` holds a single action, so this replaces the one set before.
    GetCharacter()->onTick = {this, &CharacterBehaviour::Tick};
    // A behaviour is often added to a figure that is enabled already.
    _character->myBehaviour = this;
}

void CharacterBehaviour::CreateMachine(StateMachine::State initialState) {
    _machine = std::make_shared<StateMachine>(this, std::move(initialState));
}

void CharacterBehaviour::OnDisable() {
    // The state ends while `_machine` is still set, because its `end` may need the machine and
    // `CurrentState` finds nothing without it.
    if (const std::shared_ptr<CharacterState> state = CurrentState()) {
        state->end();
    }
    _machine = nullptr;
    // Enabled again, it builds its queue anew: a cinematic hides and shows its figures as it likes.
    hasQueue = false;
    if (GetCharacter()) {
        _character->onTick = nullptr;
    }
}

std::shared_ptr<CharacterState> CharacterBehaviour::CurrentState() const {
    // Also null when the current state is not a `CharacterState`; `GetCurrentStateType` does not
    // cast and still names such a state.
    return _machine ? std::dynamic_pointer_cast<CharacterState>(_machine->currentState()) : nullptr;
}

const TypeInfo* CharacterBehaviour::GetCurrentStateType() const {
    const StateMachine::State state = _machine ? _machine->currentState() : nullptr;
    return state ? &state->GetStateType() : nullptr;
}

void CharacterBehaviour::NewQueue() {
    // The old flag is read and set in one step. A second call before `OnDisable` warns, but still
    // drops the queued orders.
    if (std::exchange(hasQueue, true)) {
        LogWarning("Queue already existing");
    }
    // A new deque, not a cleared one: after `RestoreQueue` the saved queue is this same object and
    // would be emptied too.
    _stateQueue = std::make_shared<std::deque<Param>>();
}

CharacterBehaviour::Param CharacterBehaviour::Dequeue() {
    // `Peek` throws on an empty queue, so `pop_front`, which must not be called on one, is not
    // reached.
    Param head = Peek();
    _stateQueue->pop_front();
    return head;
}

void CharacterBehaviour::EnqueueStateParam(Param param) {
    _stateQueue->push_back(std::move(param));
}

void CharacterBehaviour::EnqueueStateParams(const std::vector<Param>& params) {
    // Appends directly, so an override of the virtual `EnqueueStateParam` does not see these
    // orders.
    _stateQueue->insert(_stateQueue->end(), params.begin(), params.end());
}

std::shared_ptr<MoveToParam> CharacterBehaviour::EnqueueCharacterDestination(
    Ref<ICharacterDestination> destination) {
    const auto walk = std::make_shared<MoveToParam>(std::move(destination));
    // Goes through the virtual call, so a subclass can step in; the walk is returned for the
    // caller to adjust while it waits.
    EnqueueStateParam(walk);
    return walk;
}

void CharacterBehaviour::ClearAndSaveStateQueue() {
    // Copies the pointers, not the orders, so both queues share the same params. A later save
    // replaces this one.
    _stateQueueCopy = std::make_shared<std::deque<Param>>(*_stateQueue);
    _stateQueue->clear();
}

void CharacterBehaviour::RestoreQueue(Ref<BaseObjective>) {
    // Without a save the queue stays as it is. With one, orders added since are dropped; the
    // objective plays no part.
    if (_stateQueueCopy) {
        _stateQueue = _stateQueueCopy;
    }
}

void CharacterBehaviour::StockMoveParam(Param param) {
    // Works on a copy, so a saved queue that shares the deque keeps its head. From [A, B], a walk
    // W gives [W, B] and any other order gives [B]; an empty queue becomes [W].
    auto rebuilt = std::make_shared<std::deque<Param>>(*_stateQueue);
    if (!rebuilt->empty()) {
        rebuilt->pop_front();
    }
    if (std::dynamic_pointer_cast<MoveToParam>(param)) {
        rebuilt->push_front(std::move(param));
    }
    _stateQueue = std::move(rebuilt);
}

void CharacterBehaviour::SetLookAt(Vector3 point, bool instant) {
    Character& character = *GetCharacter();
    if (instant && character.characterTransform) {
        // The point is taken at the figure's own height, so that it turns without tilting.
        character.characterTransform->LookAt({point.x, character.characterTransform->Position().y, point.z});
    }
    // Needed after an instant turn as well, or the figure would turn back towards its former
    // target.
    character.SetLookAtTarget(point);
}

void CharacterBehaviour::SetLookAtCamera(bool instant) {
    SetLookAt(kCameraPoint, instant);
}

void CharacterBehaviour::OrientForNextStation() {
    if (currentStation && !currentStation->ignoreCamForNextStation) {
        SetLookAtCamera(false);
    }
}

void CharacterBehaviour::OffsetLookAt(float angleDegree, std::string_view forAnim) {
    GetCharacter()->OffsetLookAt(angleDegree, forAnim);
}

void CharacterBehaviour::OnDebugGui() {
    if (!showAnimStates || !GetCharacter() || !_character->GetAnimator() || !PlaneProj::GetMainCamera()) {
        return;
    }
    const std::string listing = ClipListing(*_character->GetAnimator());
    const Vector2 feet = PlaneProj::GetMainCamera()->WorldToScreen(GetTransform()->Position());
    const Vector2 size = Gui::Measure(listing);
    // Screen y is counted from the bottom and the label's from the top, hence the subtraction:
    // feet at 300 on a screen 1080 high put it at 780.
    Gui::Label({feet.x - size.x / 2, static_cast<float>(Screen::Height()) - feet.y, size.x, size.y}, listing);
}
