/*
 * Runs a minigame in which prints swept by a lamp's light are filled, ticked off and counted. The
 * window switches on one setup by name, hands itself to each print in it and makes a check box per
 * print. A print moves into the light's rectangle and measures its own distance to the light. Its
 * blink ticks a box through `ValidateEvidence`, and the end of the blink counts it through
 * `IncreaseProgress`. The lamp drags the light along, so a print that is not yet found is put back
 * at its home in every late update.
 */
#include "game/investigation/minigames/uv_lamp/uv_lamp_minigame.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/extensions/transform_extensions.h"

namespace {
constexpr float kBoxSpacing = 0.8f;  ///< World units between two check boxes.
}

void UVLampMinigamePreset::Describe(Type<UVLampMinigamePreset>& type) {
    type.Field("setups", &UVLampMinigamePreset::setups);
}
REGISTER_TYPE(UVLampMinigamePreset);

std::string UVLampMinigamePreset::GetASetup() const {
    // An empty list gives an empty name, which `InitMiniGameWindow` treats as no setup.
    return setups.empty() ? std::string() : setups[Random().Range(0, static_cast<int>(setups.size()))];
}

void UVLampMinigameWindow::Describe(Type<UVLampMinigameWindow>& type) {
    type.Field("lightRect", &UVLampMinigameWindow::lightRect);
    type.Field("completionTime", &UVLampMinigameWindow::completionTime);
    type.Field("checkBoxTemplate", &UVLampMinigameWindow::checkBoxTemplate);
    type.Field("checkBoxPlace", &UVLampMinigameWindow::checkBoxPlace);
    type.Field("checkBoxOffset", &UVLampMinigameWindow::checkBoxOffset);
}
REGISTER_TYPE(UVLampMinigameWindow);

const TypeInfo& UVLampMinigameWindow::PresetType() const {
    return TypeOf<UVLampMinigamePreset>();
}

void UVLampMinigameWindow::InitMiniGameWindow(const Ref<MiniGame>& minigame, const Ref<Customer>& customer,
                                              const Ref<MiniGamePreset>& preset) {
    currentPreset = BaseInit<UVLampMinigamePreset, UVLampMinigameState>(minigame, customer, preset);
    // Reset ahead of the early returns, so a window without a preset or setup reports no evidence
    // and no progress.
    evidences = progress = 0;
    if (!currentPreset) {
        return;
    }
    const std::string name = currentPreset->GetASetup();
    setup = name.empty() ? nullptr : TransformExtensions::FindRecursive(GetTransform(), name);
    if (!setup) {
        LogError("No setup has the name <" + name + ">");
        return;
    }
    setup->Owner()->SetActive(true);
    for (const Ref<UVLamp_FingerPrint>& print : setup->FindAllInChildren<UVLamp_FingerPrint>(Search::All)) {
        print->Init(this);
        ++evidences;
        // The print is counted already: without a template or a place it gets no box, but it is
        // still needed to complete the game.
        if (!checkBoxTemplate || !checkBoxPlace) {
            continue;
        }
        const Ref<Animator> box = Instantiate(checkBoxTemplate, checkBoxPlace->Position() + checkBoxOffset,
                                              Quaternion(), checkBoxPlace);
        checkBoxAnimators.push_back(box);
        // Moves the place for the next box: from an offset of 0, three boxes stand at 0, 0.8 and
        // 1.6 units to the right.
        checkBoxOffset += kBoxSpacing * kRight;
    }
}

void UVLampMinigameWindow::ValidateEvidence() {
    OnGameCorrect(GetTransform(), "minigameClickParticlesPool", true);
    // The boxes tick in the order of the finds; two prints that blink together tick the same one.
    if (progress < std::ssize(checkBoxAnimators) && checkBoxAnimators[progress]) {
        // With three boxes and `progress` at 1, this is the second box. `progress` rises only when
        // a blink ends, so it still counts the earlier finds here.
        checkBoxAnimators[progress]->SetEnabled(true);
    }
}

void UVLampMinigameWindow::IncreaseProgress() {
    ++progress;
    // With three prints, the third call makes `progress` 3 and completes the game, so the last
    // blink plays out before the end.
    if (progress == evidences) {
        OnGameCompleted();
        OnGameFinished(false);
    }
}

void UVLamp_FingerPrint::Describe(Type<UVLamp_FingerPrint>&) {}
REGISTER_TYPE(UVLamp_FingerPrint);

void UVLamp_FingerPrint::Init(const Ref<MiniGameWindow>& window) {
    // Used by `WorldHome` only when the print has no parent to measure from.
    pos = GetTransform()->Position();
    // A window is set up as it opens, before its first layout: where the print was put is kept as a point of
    // its first parent.
    home = GetTransform()->Parent();
    homeLocal = GetTransform()->LocalPosition();
    context = window.As<UVLampMinigameWindow>();
    if (context) {
        containingRect = context->LightRect();
        fillTime = context->CompletionTime();
    }
    // Inside the light, it is drawn only where the light falls.
    if (containingRect) {
        GetTransform()->SetParent(containingRect, Keep::World);
    }
    // The base runs last, when the light's rectangle, the fill time and the new parent are in
    // place.
    Minigame_ElementToFindAndFill::Init(window);
}

Vector3 UVLamp_FingerPrint::WorldHome() const {
    return home ? home->ToWorld(homeLocal) : pos;
}

// As a child of the light, the print is carried along when the light moves, so its world position
// is set back to its home. Once `validated` is set, it is left where it stands.
void UVLamp_FingerPrint::OnLateUpdate() {
    if (!validated) {
        pos = WorldHome();
        GetTransform()->SetPosition(pos);
    }
}

// Compares flat distance with half the light's width in world units, as if the light were a
// circle. A width of 200 at a scale of 0.01 gives a reach of 1: a print 0.9 away is inside, one
// exactly 1 away is not. It measures from `WorldHome`, since the print's own position may have
// moved with the light since the last late update. After the game has finished nothing is
// contained.
bool UVLamp_FingerPrint::CheckIfContains() {
    if (!containingRect || !context || context->HasFinished()) {
        return false;
    }
    const Vector3 light = containingRect->ToWorld(Vector3(containingRect->LocalRect().Center(), 0));
    const float reach = containingRect->Size().x / 2 * containingRect->WorldScale().x;
    return Length(Vector2(WorldHome() - light)) < reach;
}

void UVLamp_FingerPrint::Blink() {
    if (!context || context->HasFinished()) {
        return;
    }
    context->ValidateEvidence();
    // Found, it shows outside the light too, just above it.
    if (const Ref<Transform> light = GetTransform()->Parent(); light && light->Parent()) {
        // Keeping the world position stops the print from jumping as it leaves the light's
        // rectangle.
        GetTransform()->SetParent(light->Parent(), Keep::World);
        GetTransform()->SetSiblingIndex(light->SiblingIndex() + 1);
    }
    Minigame_ElementToFindAndFill::Blink();
}

void UVLamp_FingerPrint::OnAnimationFinished() {
    if (context) {
        context->IncreaseProgress();
    }
    Minigame_ElementToFindAndFill::OnAnimationFinished();
}

void UVLamp_Lamp::Describe(Type<UVLamp_Lamp>& type) {
    type.Field("lampLight", &UVLamp_Lamp::lampLight);
}
REGISTER_TYPE(UVLamp_Lamp);

void UVLamp_Lamp::OnEnable() {
    rect = GetRect();
    if (lampLight && rect) {
        lampLight->SetParent(GetTransform()->Parent(), Keep::World);
        lampLight->MoveToFirst();
        // Measured after the light has become the lamp's sibling: anchored positions are relative
        // to the parent, so the difference needs both under the same one.
        offset = lampLight->AnchoredPosition() - rect->AnchoredPosition();
        ShowLight(false);
    }
    Minigame_MovingDraggable::OnEnable();
}

void UVLamp_Lamp::ShowLight(bool shown) {
    // Faded rather than switched off: the prints in it still hear the frame, and a hidden light still
    // reveals.
    if (const Ref<CanvasGroup> group = lampLight->Find<CanvasGroup>()) {
        group->SetAlpha(shown ? 1.f : 0.f);
    }
}

// The light is placed by the lamp's current position, then the base handles the finger. A press
// begun in an earlier frame than the lamp's arrival does not go down here, so the light stays dark
// until the next press.
void UVLamp_Lamp::OnUpdate() {
    if (lampLight && rect) {
        lampLight->SetAnchoredPosition(rect->AnchoredPosition() + offset);
        if (Input::WentDown()) {
            ShowLight(true);
        } else if (Input::WentUp()) {
            ShowLight(false);
        }
    }
    Minigame_MovingDraggable::OnUpdate();
}

void UVLamp_ObjectToInspect::Describe(Type<UVLamp_ObjectToInspect>&) {}
REGISTER_TYPE(UVLamp_ObjectToInspect);

// Climbs to its great-grandparent and becomes the first child there, which puts it behind that
// ancestor's other children. With fewer than three ancestors it stays where it is.
void UVLamp_ObjectToInspect::OnEnable() {
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<Transform> grand = parent ? parent->Parent() : nullptr;
    if (const Ref<Transform> great = grand ? grand->Parent() : nullptr) {
        GetTransform()->SetParent(great, Keep::World);
        GetTransform()->MoveToFirst();
    }
}

REGISTER_TYPE(UVLampMinigameState);
REGISTER_TYPE(UVLampPlayState);
REGISTER_TYPE(UVLampVictoryState);
