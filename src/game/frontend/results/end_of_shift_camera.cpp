/*
 * Stages a copy of the hero under characterParent and films it into the render texture that the
 * result screen shows. SetCharacter comes first: it measures the hero's outlines on the floor,
 * makes the copy and fits the portrait. SetCharacterAnimator then plays the win or loss, either
 * through an animator controller or through timed clips, as useClipAnimations decides; without a
 * copy it plays nothing. OnLateUpdate refits the portrait when the screen's size changes, working
 * from the stored floor measurements.
 */
#include "game/frontend/results/end_of_shift_camera.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/services/buttons/setup_render_texture.h"
#include "game/characters/assembly/character_cloner.h"
#include "game/characters/character.h"
#include "game/characters/cinematic_character.h"
#include "game/characters/faces/facial_expression.h"
#include "game/floor/hero/hero.h"
#include "game/flow/locations/hero_spawner.h"

void EndOfShiftCamera::Describe(Type<EndOfShiftCamera>& type) {
    type.Field("selfCamera", &EndOfShiftCamera::selfCamera);
    type.Field("characterParent", &EndOfShiftCamera::characterParent);
    type.Field("endOfShiftAnimatorController", &EndOfShiftCamera::endOfShiftAnimatorController);
    type.Field("useClipAnimations", &EndOfShiftCamera::useClipAnimations);
    type.Field("clipLength", &EndOfShiftCamera::clipLength);
    type.Field("victoryExpression", &EndOfShiftCamera::victoryExpression);
    type.Field("failExpression", &EndOfShiftCamera::failExpression);
    type.Field("victoryAnimation", &EndOfShiftCamera::victoryAnimation);
    type.Field("victoryIdleAnimation", &EndOfShiftCamera::victoryIdleAnimation);
    type.Field("failAnimation", &EndOfShiftCamera::failAnimation);
    type.Field("failIdleAnimation", &EndOfShiftCamera::failIdleAnimation);
    type.Field("victoryNotKessaAnimation", &EndOfShiftCamera::victoryNotKessaAnimation);
    type.Field("victoryIdleNotKessaAnimation", &EndOfShiftCamera::victoryIdleNotKessaAnimation);
    type.Field("failNotKessaAnimation", &EndOfShiftCamera::failNotKessaAnimation);
    type.Field("failIdleNotKessaAnimation", &EndOfShiftCamera::failIdleNotKessaAnimation);
    type.Method("DestroyCharacter", &EndOfShiftCamera::DestroyCharacter);
}
REGISTER_TYPE(EndOfShiftCamera);

namespace {

/// Out of the camera's sight, for the frame before a clip has posed the figure.
constexpr Vector3 kWings{100, 100, 100};
/// Texels of the portrait to each pixel that shows it, each way: the render texture is not smoothed as the
/// screen is, so it is drawn larger and shrunk.
constexpr float kTexelsPerPixel = 2;

// The order matters: MeasureOnFloor stores one outline for each part, and FitPortrait pairs them
// with the copy's parts by position.
std::vector<Ref<SkinnedMeshRenderer>> PartsOf(const Character& figure) {
    return figure.FindAllInChildren<SkinnedMeshRenderer>(Search::All);
}

/// Screen pixels to a unit of the world, as the floor's camera shows it now.
float FloorPixelsPerUnit() {
    const Ref<Camera> floor = Camera::Main();
    if (!floor || !floor->orthographic || floor->orthographicSize <= 0) {
        return 0;
    }
    // An orthographic size is half the height in view, so 1080 pixels at size 5 give 1080 / 10 =
    // 108 pixels to a unit. The 0 returned above means that there is no usable scale, and
    // FitPortrait then leaves the outlines alone.
    return floor->PixelRect().height / (2 * floor->orthographicSize);
}

}  // namespace

// Prefers a clone of the hero on the floor, which keeps its present look. Only if that yields
// nothing does the spawner make a new one, and the result is null if there is no spawner either.
Ref<Character> EndOfShiftCamera::CopyHero() const {
    const Ref<Hero> hero = FindOfType<Hero>();
    if (const Ref<Character> copy =
            CharacterCloner::Clone(hero ? hero->GetCharacter() : nullptr, characterParent)) {
        return copy;
    }
    const Ref<HeroSpawner> spawner = FindOfType<HeroSpawner>();
    return spawner ? spawner->InstantiateHero()->Find<Character>() : nullptr;
}

Ref<SetupRenderTexture> EndOfShiftCamera::Portrait() const {
    for (const Ref<SetupRenderTexture>& portrait : FindAllOfType<SetupRenderTexture>()) {
        // The portrait is recognised by the texture it shares with selfCamera. The null check
        // keeps a portrait without a texture from matching a camera without a target.
        if (selfCamera && portrait->GetRenderTexture() &&
            portrait->GetRenderTexture() == selfCamera->target) {
            return portrait;
        }
    }
    return {};
}

void EndOfShiftCamera::MeasureOnFloor(const Character& figure) {
    floorOutlines.clear();
    for (const Ref<SkinnedMeshRenderer>& part : PartsOf(figure)) {
        const PropertyBlock& own = part->GetPropertyBlock();
        // A width in the part's property block overrides the material's when drawn, so it is read
        // first.
        floorOutlines.push_back(own.Has(Properties::outlineWidth)
                                    ? own.GetFloat(Properties::outlineWidth)
                                    : part->SharedMaterial()->GetFloat(Properties::outlineWidth));
    }
    floorScale = figure.GetTransform()->WorldScale().y;
}

void EndOfShiftCamera::SetCharacter() {
    if (!characterParent) {
        LogError("Can't find any parent for end of shift character!");
        return;
    }
    const Ref<Hero> hero = FindOfType<Hero>();
    if (hero && hero->GetCharacter()) {
        // Taken from the hero itself, before the copy is moved under another parent and its
        // outlines are rewritten for the portrait.
        MeasureOnFloor(*hero->GetCharacter());
    }
    currentCharacter = CopyHero();
    if (!currentCharacter) {
        return;
    }
    if (!hero) {
        // A hero spawned for the result stands where the floor would show it, as yet.
        MeasureOnFloor(*currentCharacter);
    }
    const Ref<SceneObject> figure = currentCharacter->Owner();
    // Read before the rename below, which would erase the only sign of which clip set fits this
    // figure.
    isKessa = figure->Name().find("Kessa") != std::string::npos;
    figure->SetName("EndOfShiftCharacter");
    figure->GetTransform()->SetParent(characterParent, Keep::Local);
    // Removed at once, so that a later search for the Hero in the scene does not find the copy.
    DestroyNow(figure->Find<Hero>());
    figure->Add<CinematicCharacter>();
    // The outline is not a highlight here but the ink line that every figure is drawn with: the copy keeps
    // it, at the portrait's scale (`FitPortrait`).

    if (!useClipAnimations) {
        heroAnimator = currentCharacter->GetAnimator();
        heroAnimator->SetController(endOfShiftAnimatorController);
    }
    // In clip mode the figure waits out of sight until PlaceInNextFrame brings it to the origin;
    // in controller mode it stands there from the start.
    PlacementNode()->SetLocalPosition(useClipAnimations ? kWings : Vector3());
    PlacementNode()->SetLocalScale(Vector3(1));
    StartRoutine(PlaceInNextFrame());
    // Runs after the copy is parented, so that its parts get the layer too.
    for (const Ref<Transform>& part : characterParent->FindAllInChildren<Transform>(Search::All)) {
        part->Owner()->SetLayer(LayerNamed("Special"));
    }
    // Forgets the last fit. If FitPortrait finds no canvas yet, it returns without recording a
    // size, and OnLateUpdate tries again in the next frame.
    fittedTo = {};
    FitPortrait();
}

void EndOfShiftCamera::OnLateUpdate() {
    if (currentCharacter && fittedTo != Screen::Size()) {
        FitPortrait();
    }
}

void EndOfShiftCamera::FitPortrait() {
    const Ref<SetupRenderTexture> portrait = Portrait();
    const Ref<Canvas> canvas = portrait ? Canvas::Of(*portrait) : nullptr;
    if (!canvas || !currentCharacter) {
        return;
    }
    fittedTo = Screen::Size();
    const float imagePixels = portrait->ImageTransform()->Size().y * canvas->ScaleFactor();
    // Set before Setup, which builds the texture from it. A canvas scale of 1.5 gives a factor of
    // 3.
    portrait->scaleFactor = kTexelsPerPixel * canvas->ScaleFactor();
    portrait->Setup();

    const float portraitPixelsPerUnit = PortraitPixelsPerUnit(imagePixels);
    const std::vector<Ref<SkinnedMeshRenderer>> parts = PartsOf(*currentCharacter);
    // The outlines are in model units, so the figure's scale on the floor is part of the
    // conversion to pixels.
    const float floorPixelsPerUnit = FloorPixelsPerUnit() * floorScale;
    if (portraitPixelsPerUnit <= 0 || floorPixelsPerUnit <= 0 || parts.size() != floorOutlines.size()) {
        return;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        // Starts from the floor's width and not the part's present one, so repeated fits do not
        // add up. A width of 0.02 at 100 pixels to a unit is 2 pixels; at 400 in the portrait it
        // becomes 0.005, again 2 pixels.
        parts[i]->OwnMaterial()->SetFloat(Properties::outlineWidth,
                                          floorOutlines[i] * floorPixelsPerUnit / portraitPixelsPerUnit);
    }
}

float EndOfShiftCamera::PortraitPixelsPerUnit(float imagePixels) const {
    const Ref<Transform>& eye = selfCamera->GetTransform();
    const Ref<Transform>& figure = currentCharacter->GetTransform();
    // Depth along the view axis, not the straight distance, since the height in view depends on
    // depth alone. If 600 image pixels show 3 units, a unit takes 200, and a figure scaled by 2
    // gets 400 to a model unit.
    const float distance = Dot(figure->Position() - eye->Position(), eye->Forward());
    const float seen = 2 * selfCamera->HalfHeightAt(distance);
    return seen > 0 ? imagePixels / seen * figure->WorldScale().y : 0;
}

Ref<Transform> EndOfShiftCamera::PlacementNode() const {
    // Needs a parent with at least one child. SetCharacter calls this after parenting the copy,
    // which ensures one.
    return characterParent->Children().front();
}

Routine EndOfShiftCamera::PlaceInNextFrame() {
    co_await NextFrame();
    // Checked again after the wait, because DestroyCharacter may have removed the parent in the
    // meantime.
    if (characterParent) {
        PlacementNode()->SetLocalPosition({});
    }
}

// Figure and camera switch together. OnEnable passes false, so nothing is filmed until a caller
// asks for it.
void EndOfShiftCamera::ShowCharacter(bool show) {
    if (characterParent) {
        characterParent->Owner()->SetActive(show);
        selfCamera->SetEnabled(show);
    }
}

void EndOfShiftCamera::OnDisable() {
    if (currentCharacter) {
        currentCharacter->ShowOutline(true);
    }
}

void EndOfShiftCamera::SetCharacterAnimator(int stars) {
    // One star is enough to win; only zero or less counts as a loss. The outcome is kept because
    // ResultIdleAnimation needs it later.
    victory = stars > 0;
    if (!currentCharacter) {
        return;
    }
    // A failed level shows its result while time stands still.
    currentCharacter->GetAnimator()->SetUnscaledTime(true);
    if (const Ref<FacialExpression>& face = victory ? victoryExpression : failExpression) {
        currentCharacter->SetCurrentFacialExpressionSettings(face->settings);
    }
    if (!useClipAnimations) {
        // Set before the trigger, so that the transition it fires already sees the right outcome.
        heroAnimator->SetBool("victory", victory);
        heroAnimator->SetTrigger("levelFinished");
        return;
    }
    // Kept in a member, so that ResultIdleAnimation can stop the same clip that was started here.
    resultAnimation = isKessa ? (victory ? victoryAnimation : failAnimation)
                              : (victory ? victoryNotKessaAnimation : failNotKessaAnimation);
    resultAnimation.StartPlayOn(currentCharacter);
    CallLater(clipLength, {this, &EndOfShiftCamera::ResultIdleAnimation});
}

void EndOfShiftCamera::ResultIdleAnimation() {
    // This runs clipLength seconds after the result began, and the copy may be gone by then.
    if (!currentCharacter) {
        return;
    }
    resultAnimation.StopPlayOn(currentCharacter);
    TimedAnimation& idle = isKessa ? (victory ? victoryIdleAnimation : failIdleAnimation)
                                   : (victory ? victoryIdleNotKessaAnimation : failIdleNotKessaAnimation);
    idle.StartPlayOn(currentCharacter);
}

void EndOfShiftCamera::ResultFinished() {
    // Clip mode moves on by its own timer, so only the controller has to be told. heroAnimator is
    // unset until SetCharacter has made a copy in controller mode.
    if (!useClipAnimations && heroAnimator) {
        heroAnimator->SetTrigger("resultFinished");
    }
}

void EndOfShiftCamera::DestroyCharacter() {
    if (characterParent) {
        // Takes the whole stage, the copy included as a child of characterParent.
        Destroy(characterParent->Owner());
    }
}
