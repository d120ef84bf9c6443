/*
 * Runs a magnifying-glass search over one setup picked at random, from preparing the window to
 * ending the run. InitMiniGameWindow activates the setup, then ties its magnified view, the glass
 * and the details to the window. Each frame the view slides against the lens, while a detail held
 * under the glass fills, blinks and finally hands a picture cut from the view to IncreaseProgress.
 * The last find sends the glass away, and CheckIfCompleted ends the run once that find's slot has
 * been revealed. The window keeps the counts, and its success flag stops both the view and the
 * glass.
 */
#include "game/investigation/minigames/object_analyze/object_analyze_minigame.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/render_texture_read.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/buttons/setup_render_texture.h"
#include "framework/services/localization/localization.h"
#include "game/characters/character.h"
#include "game/frontend/buttons/vrax_generic_button.h"
#include "game/investigation/minigames/hud/mini_game_top_bar_ui.h"
#include "game/investigation/minigames/shared/minigame_slot.h"

namespace {

constexpr float kSlotSpacing = 230;  ///< Canvas units between two found details, downwards.
constexpr float kDisappearSeconds = 0.5f;

}  // namespace

void ObjectAnalyzeMinigamePreset::Describe(Type<ObjectAnalyzeMinigamePreset>& type) {
    type.Field("setups", &ObjectAnalyzeMinigamePreset::setups);
}
REGISTER_TYPE(ObjectAnalyzeMinigamePreset);

// An empty list yields an empty name, which InitMiniGameWindow reports as an error instead of
// starting a search.
std::string ObjectAnalyzeMinigamePreset::GetASetup() const {
    return setups.empty() ? std::string() : setups[Random().Range(0, static_cast<int>(setups.size()))];
}

void ObjectAnalyze_DetailData::Describe(Type<ObjectAnalyze_DetailData>& type) {
    type.Field("foundImageScaleFactor", &ObjectAnalyze_DetailData::foundImageScaleFactor);
    type.Field("offset", &ObjectAnalyze_DetailData::offset);
    type.Field("description", &ObjectAnalyze_DetailData::description).Annotate(LocalizedTextAttribute{});
}
REGISTER_TYPE(ObjectAnalyze_DetailData);

void ObjectAnalyzeMinigameWindow::Describe(Type<ObjectAnalyzeMinigameWindow>& type) {
    type.Field("magnifyingGlass", &ObjectAnalyzeMinigameWindow::magnifyingGlass);
    type.Field("completionTime", &ObjectAnalyzeMinigameWindow::completionTime);
    type.Field("objectsContainer", &ObjectAnalyzeMinigameWindow::objectsContainer);
    type.Field("lens", &ObjectAnalyzeMinigameWindow::lens);
    type.Field("slotTemplate", &ObjectAnalyzeMinigameWindow::slotTemplate);
    type.Field("slotsPlace", &ObjectAnalyzeMinigameWindow::slotsPlace);
    type.Field("objectFolder", &ObjectAnalyzeMinigameWindow::objectFolder);
    type.Field("alternativeNodeSprite", &ObjectAnalyzeMinigameWindow::alternativeNodeSprite);
    type.Field("coldReadingTutoDescription", &ObjectAnalyzeMinigameWindow::coldReadingTutoDescription)
        .Annotate(LocalizedTextAttribute{});
    type.Field("renderToTextureScale", &ObjectAnalyzeMinigameWindow::renderToTextureScale);
}
REGISTER_TYPE(ObjectAnalyzeMinigameWindow);

const TypeInfo& ObjectAnalyzeMinigameWindow::PresetType() const {
    return TypeOf<ObjectAnalyzeMinigamePreset>();
}

// Every early return comes before the details are counted, so `details` stays 0 and
// CheckIfCompleted then refuses to end the run.
void ObjectAnalyzeMinigameWindow::InitMiniGameWindow(const Ref<MiniGame>& minigame,
                                                     const Ref<Customer>& customer,
                                                     const Ref<MiniGamePreset>& preset) {
    if (objectsContainer && lens) {
        objectsContainer->SetParent(lens);
    }
    currentPreset =
        BaseInit<ObjectAnalyzeMinigamePreset, ObjectAnalyzeMinigameState>(minigame, customer, preset);
    details = progress = 0;
    success = false;
    if (!currentPreset) {
        return;
    }
    const std::string name = currentPreset->GetASetup();
    const Ref<Transform> setup = TransformExtensions::FindRecursive(GetTransform(), name);
    if (!setup || name.empty()) {
        LogError("No setup has the name <" + name + ">");
        return;
    }
    // A 3D object is rendered into a texture smaller than the picture that shows it.
    if (const Ref<SetupRenderTexture> rendered = setup->FindInChildren<SetupRenderTexture>(Search::All)) {
        // Set before the setup is activated below, so that the scale is already in place when an
        // inactive setup comes to life. CutRenderedPicture multiplies its cut by the same value,
        // and the two must agree for a cut to cover the right area.
        rendered->scaleFactor = renderToTextureScale;
    }
    setup->Owner()->SetActive(true);
    objectToAnalyzeZoom = setup->Find<ObjectAnalyze_Zoom>();
    if (!objectToAnalyzeZoom) {
        LogError("Setup <" + name + "> has no magnified view");
        return;
    }
    // The view reads Success() through this link to stop following the lens when the run ends.
    objectToAnalyzeZoom->context = this;
    const Ref<RectTransform> object = objectToAnalyzeZoom->ObjectToAnalyze();
    if (object && objectFolder) {
        object->SetParent(objectFolder);
        object->MoveToFirst();
    }
    if (const Ref<RectTransform> person = objectToAnalyzeZoom->Character(); person && objectFolder) {
        SetTutorialText(coldReadingTutoDescription);
        if (alternativeNodeSprite) {
            SetNodeSprite(alternativeNodeSprite);
        }
        // Moved after the object, the person ends up before it among the folder's children.
        person->SetParent(objectFolder);
        person->MoveToFirst();
    }
    if (object) {
        object->Owner()->SetActive(true);
    }
    if (magnifyingGlass) {
        magnifyingGlass->context = this;
    }
    // Each detail is counted even when no slot can be made for it, so `details` and not the number
    // of slots decides when the search is over.
    for (const Ref<ObjectAnalyze_Detail>& detail :
         setup->FindAllInChildren<ObjectAnalyze_Detail>(Search::All)) {
        detail->Init(this);
        ++details;
        if (!slotTemplate || !slotsPlace) {
            continue;
        }
        const Ref<Minigame_Slot> slot = Instantiate(slotTemplate, slotsPlace, Keep::Local);
        slots.push_back(slot);
        // The new slot is already in the list, hence the - 1: the first stands at 0, the second at
        // -230 and the third at -460.
        slot->GetRect()->SetAnchoredPosition({0, -kSlotSpacing * static_cast<float>(slots.size() - 1)});
        slot->context = this;
    }
    CloneCharacter(true);
}

void ObjectAnalyzeMinigameWindow::ValidateEvidence(const Ref<Transform>& detail) {
    OnGameCorrect(detail, "minigameClickParticlesPool", true);
}

// Called by a detail when its animation has finished. Before the increment `progress` is the index
// of the next free slot, so finds fill the slots in the order they are made, not in the order of
// the details in the setup. A find without a slot still counts.
void ObjectAnalyzeMinigameWindow::IncreaseProgress(const Ref<Sprite>& sprite,
                                                   const std::string& description) {
    if (progress < std::ssize(slots)) {
        slots[progress]->DisplayElement(sprite, description);
    }
    ++progress;
    if (progress < details) {
        return;
    }
    // The button and the animator are switched off before the glass shrinks, so that neither input
    // nor a running animation competes with the scale tween.
    if (magnifyingGlass) {
        if (const Ref<VRAXGenericButton> button = magnifyingGlass->Find<VRAXGenericButton>()) {
            button->SetEnabled(false);
        }
        if (const Ref<Animator> glassAnimator = magnifyingGlass->Find<Animator>()) {
            glassAnimator->SetEnabled(false);
        }
        magnifyingGlass->Disappear();
    }
    OnGameCompleted();
    // Without slots to show the finds, nothing else would end the run.
    if (slots.empty()) {
        CheckIfCompleted();
    }
}

void ObjectAnalyzeMinigameWindow::CheckIfCompleted() {
    // The search ends once the last find's card has been shown, whatever card's reveal ends meanwhile.
    if (progress != details || details == 0) {
        return;
    }
    // With three details found, slot 2 is the one that must have ended its reveal. The size test
    // keeps the index valid when there are no slots, in which case there is nothing to wait for.
    if (progress <= std::ssize(slots) && !slots[progress - 1]->RevealEnded()) {
        return;
    }
    // Set before OnGameFinished, so the view and the glass are already frozen while the window
    // finishes.
    success = true;
    OnGameFinished(false);
}

void ObjectAnalyze_Zoom::Describe(Type<ObjectAnalyze_Zoom>& type) {
    type.Field("lens", &ObjectAnalyze_Zoom::lens);
    type.Field("objectToAnalyze", &ObjectAnalyze_Zoom::objectToAnalyze);
    type.Field("character", &ObjectAnalyze_Zoom::character);
}
REGISTER_TYPE(ObjectAnalyze_Zoom);

// Records the rest positions that OnLateUpdate measures from. Enabling the view again takes
// wherever the lens and the view stand at that moment as the new rest.
void ObjectAnalyze_Zoom::OnEnable() {
    if (!lens) {
        return;
    }
    lensStartPos = lens->Position();
    startOffset = GetTransform()->Position() - lensStartPos;
}

// Solves the motion of OnLateUpdate for the lens. With the lens at 100 and the point at 60 the
// answer is 80: the lens goes 20 down, the view 20 up, and both meet at 80. The lens keeps its own
// depth.
Vector3 ObjectAnalyze_Zoom::LensOver(const Vector3& point) const {
    if (!lens) {
        return point;
    }
    const Vector3 here = lens->Position();
    return {(point.x + here.x) / 2, (point.y + here.y) / 2, here.z};
}

void ObjectAnalyze_Zoom::OnLateUpdate() {
    if (!lens || (context && context->Success())) {
        return;
    }
    // As the lens moves by d, the view moves by -d: what is under the lens is seen at twice its size.
    Vector3 placed = lens->Position() + startOffset + 2.f * (lensStartPos - lens->Position());
    placed.z = 0;
    GetTransform()->SetPosition(placed);
}

void ObjectAnalyze_Detail::Describe(Type<ObjectAnalyze_Detail>& type) {
    type.Field("detailFoundTemplate", &ObjectAnalyze_Detail::detailFoundTemplate);
    type.Field("detailData", &ObjectAnalyze_Detail::detailData);
}
REGISTER_TYPE(ObjectAnalyze_Detail);

// The window's glass and completion time replace the `containingRect` and `fillTime` set on the
// detail itself. The base Init comes last because it sets `hasInit`, which lets OnUpdate start
// testing the detail.
void ObjectAnalyze_Detail::Init(const Ref<MiniGameWindow>& window) {
    context = window.As<ObjectAnalyzeMinigameWindow>();
    if (context && context->Glass()) {
        containingRect = context->Glass()->ValidateField();
    }
    if (context) {
        fillTime = context->CompletionTime();
    }
    // `frame` and `searchImage` are both taken from the enclosing view, so a search image implies
    // a frame; GetCutRect relies on that.
    if (const Ref<ObjectAnalyze_Zoom> zoom = FindInParents<ObjectAnalyze_Zoom>()) {
        fingerPrint = zoom->ObjectToAnalyze();
        frame = zoom->GetRect();
        searchImage = zoom->Find<Image>();
    }
    Minigame_ElementToFindAndFill::Init(window);
}

// The test is a circle around the field's centre, whatever the field's height: a field 120 wide
// finds a detail less than 60 units away. Once the window has finished the answer is false, which
// makes the base class empty a half-filled detail.
bool ObjectAnalyze_Detail::CheckIfContains() {
    if (!containingRect || !context || context->HasFinished()) {
        return false;
    }
    // In the detail's own units, which are the canvas's wherever the view has moved.
    const Vector3 field = GetTransform()->Parent()->ToLocal(
        containingRect->ToWorld(Vector3(containingRect->LocalRect().Center(), 0)));
    const Vector2 here = GetRect() ? GetRect()->AnchoredPosition() : Vector2(GetTransform()->LocalPosition());
    return Length(Vector2(field) - here) < containingRect->Size().x / 2;
}

// Runs when the fill is complete. If the window has finished meanwhile, it returns before the base
// Blink, so the detail is neither validated nor counted.
void ObjectAnalyze_Detail::Blink() {
    if (!context || context->HasFinished()) {
        return;
    }
    context->ValidateEvidence(GetTransform());
    if (detailFoundTemplate && fingerPrint) {
        const Ref<RectTransform> mark = Instantiate(detailFoundTemplate, fingerPrint, Keep::Local);
        const Ref<RectTransform> holder = GetTransform()->Parent().As<RectTransform>();
        // The view shows the object at twice its size, so the holder's position is halved for the
        // mark: (200, -80) becomes (100, -40).
        mark->SetAnchoredPosition(holder ? holder->AnchoredPosition() / 2.f : Vector2());
        mark->SetLocalScale(Vector3(1));
    }
    Minigame_ElementToFindAndFill::Blink();
}

// The picture is cut before the base method runs, since that may destroy this detail. A detail
// without data is still counted, with an empty description.
void ObjectAnalyze_Detail::OnAnimationFinished() {
    if (context) {
        context->IncreaseProgress(CutPicture(), detailData ? detailData->description : std::string());
    }
    Minigame_ElementToFindAndFill::OnAnimationFinished();
}

Ref<Sprite> ObjectAnalyze_Detail::CutPicture() const {
    if (searchImage) {
        if (!searchImage->GetSprite()) {
            return {};
        }
        // The sprite may be only a part of its texture. Its corner is passed as an offset, so the
        // cut is placed within the sprite and then shifted into the texture's coordinates.
        const Ref<Sprite>& picture = searchImage->GetSprite();
        const Rect area = picture->PixelRect();
        const Rect cut = GetCutRect(std::trunc(area.width), std::trunc(area.height), std::trunc(area.x),
                                    std::trunc(area.y), 1);
        return Sprite::Create(picture->GetTexture(), cut, Vector2(0.5f), picture->PixelsPerUnit());
    }
    return CutRenderedPicture();
}

// Expects `context` to be set, which OnAnimationFinished checks before it asks for a picture.
Ref<Sprite> ObjectAnalyze_Detail::CutRenderedPicture() const {
    const Ref<TextureImage> shown = frame ? frame->Find<TextureImage>() : nullptr;
    const Ref<RenderTexture> rendered = shown ? shown->texture.As<RenderTexture>() : nullptr;
    if (!rendered) {
        return {};
    }
    const Rect cut =
        GetCutRect(rendered->Size().x, rendered->Size().y, 0, 0, context->RenderToTextureScale());
    // Square on the cut's width: a cut is expected to be no higher than it is wide.
    const int side = TruncateToInt(cut.width);
    // A detail without a size gives an empty cut, for which no pixels are read.
    if (side <= 0) {
        return {};
    }
    const Ref<Texture> copy = ReadPixels(*rendered, cut, {side, side});
    return Sprite::Create(copy, Rect{0, 0, cut.width, cut.height}, Vector2(0.5f));
}

// Turns the detail's place in the frame into a share of each side and centres the cut there. In a
// frame from -400 to 400, a detail at 200 has u = 0.75; on a texture 1000 wide, with a size of 60,
// a factor of 2.5, a scale of 1 and no shift, the cut is 150 wide and starts at 750 - 75 = 675.
Rect ObjectAnalyze_Detail::GetCutRect(float textureWidth, float textureHeight, float offsetX, float offsetY,
                                      float scale) const {
    const Vector3 p = frame->ToLocal(GetTransform()->Position());
    const Rect bounds = frame->LocalRect();
    const auto share = [](float value, float low, float high) {
        // A frame with no extent would divide by zero, so it counts as the low edge.
        return high == low ? 0.f : Clamp01((value - low) / (high - low));
    };
    const float u = share(p.x, bounds.x, bounds.x + bounds.width);
    const float v = share(p.y, bounds.y, bounds.y + bounds.height);
    const Vector2 size = GetRect() ? GetRect()->Size() : Vector2();
    const float factor = detailData ? detailData->foundImageScaleFactor : 1.f;
    const float w = size.x * factor * scale;
    const float h = size.y * factor * scale;
    const Vector2 shift = detailData ? detailData->offset : Vector2();
    float x = shift.x + u * textureWidth - w / 2;
    float y = shift.y + v * textureHeight - h / 2;
    // Near an edge the cut stays a pixel inside the picture.
    if (x < 0) {
        x = 1;
    } else if (x + w > textureWidth) {
        x = textureWidth - w - 1;
    }
    if (y < 0) {
        y = 1;
    } else if (y + h > textureHeight) {
        y = textureHeight - h - 1;
    }
    // The offsets are added after the edge test, which is made against the picture alone and not
    // the whole texture.
    return {x + offsetX, y + offsetY, w, h};
}

void ObjectAnalyze_MagnifyingGlass::Describe(Type<ObjectAnalyze_MagnifyingGlass>& type) {
    type.Field("startPos", &ObjectAnalyze_MagnifyingGlass::startPos);
    type.Field("validateField", &ObjectAnalyze_MagnifyingGlass::validateField);
    type.Field("lens", &ObjectAnalyze_MagnifyingGlass::lens);
}
REGISTER_TYPE(ObjectAnalyze_MagnifyingGlass);

void ObjectAnalyze_MagnifyingGlass::OnEnable() {
    Minigame_MovingDraggable::OnEnable();
    StartRoutine(GoToStart());
}

// The start position is read a frame after enabling, not during it.
Routine ObjectAnalyze_MagnifyingGlass::GoToStart() {
    co_await NextFrame();
    if (startPos) {
        GetTransform()->SetPosition(startPos->Position());
    }
}

// `context` is assigned only when InitMiniGameWindow has found a usable setup, so the glass stays
// still until then. The last condition also holds it back until the top bar reports that the
// minigame has begun.
bool ObjectAnalyze_MagnifyingGlass::CanMove() const {
    return context && !context->Success() && !context->HasFinished() && context->TopBar() &&
           context->TopBar()->BeginMinigame();
}

// InBack swells the glass slightly before it shrinks. It is deactivated only at the end of the
// tween, as doing so earlier would hide the effect.
void ObjectAnalyze_MagnifyingGlass::Disappear() {
    TweenScale(GetTransform(), 0.f, kDisappearSeconds)
        .WithEase(Ease::InBack)
        .OnComplete({this, [this] { Owner()->SetActive(false); }});
}

void ObjectAnalyze_Character::Describe(Type<ObjectAnalyze_Character>&) {}
REGISTER_TYPE(ObjectAnalyze_Character);

void ObjectAnalyze_Character::OnEnable() {
    character = FindInChildren<::Character>(Search::All);
    if (character) {
        character->ShowOutline(false);
        character->AnimateInMinigames = true;
    }
}

// Repeated every frame, so an outline switched on elsewhere does not last.
void ObjectAnalyze_Character::OnUpdate() {
    if (character) {
        character->ShowOutline(false);
    }
}

REGISTER_TYPE(ObjectAnalyzeMinigameState);
REGISTER_TYPE(ObjectAnalyzePlayState);
REGISTER_TYPE(ObjectAnalyzeVictoryState);
