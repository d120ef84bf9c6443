/*
 * Assembles a figure from lists of exchangeable parts, chosen by the indices in a
 * `BuildParameters` record. `Build` makes a figure or takes up the one in the record, may move the
 * indices on, and runs `SetupCharacter`, which fits the parts in a fixed order. Colours come first
 * because body, hair and head are painted with them, and the body precedes the head, which reads
 * its renderer. The record carries these results from step to step. Colours and textures reach the
 * renderers through property blocks, with the materials shared.
 */
#include "game/characters/assembly/character_builder.h"

#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"
#include "game/characters/character_parameters.h"
#include "game/guidance/materials/customer_material_controller.h"
#include "game/guidance/materials/head_group.h"
#include "game/guidance/materials/multiple_instanced_material_control.h"

using SceneObjectExtensions::EnsureExists;
using TransformExtensions::FindRecursive;

namespace {

/// Along one side of the sheet of eyes.
constexpr int kMostEyeCells = 16;

constexpr Vector3 kFacingViewer{0, 180, 0};
constexpr Vector3 kDefaultBalloonAnchor{0, 0.75f, 0};
/// The vertex of an eye whose place in the atlas the offset is reckoned from.
constexpr size_t kReferenceUv = 80;

/// Steps to another entry of `list`.
template <class T>
T NewIndex(int& index, const std::vector<T>& list) {
    const int length = static_cast<int>(list.size());
    // An empty list gives an empty entry and leaves `index` as it was.
    if (length == 0) {
        return {};
    }
    // The step is at least 1 and at most half the length, so from a valid index a list of two or
    // more gives a different entry. Lists shorter than four step by 1.
    const int step = length / 2 > 1 ? Random().Range(1, length / 2) : 1;
    // From 8 in a list of 10, a step of 3 leads to 1. A negative index counts as 0 before the
    // step.
    index = (std::max(index, 0) + step) % length;
    return list[index];
}

template <class Part, class Variants>
void GetRandomIndices(CharacterBuilder::Indices& indices, const std::vector<Ref<Part>>& parts,
                      Variants variants) {
    if (const Ref<Part> part = NewIndex(indices.main, parts)) {
        // `sub` is carried over from the previous part, whose list may have been longer; the
        // remainder in `NewIndex` brings it into range. From 5, a step of 1 in a list of 3 gives
        // 0.
        NewIndex(indices.sub, (*part).*variants);
    }
}

/// Gives the figure's head group, which is a new copy of `headTemplate` unless the old one is to be kept.
Ref<HeadGroup> PlaceHeadGroup(const Ref<Transform>& parent, const Ref<SceneObject>& headTemplate,
                              bool keepOldHead) {
    // Looked up before the new head is made under the same parent, or the search could find the
    // new one.
    const Ref<HeadGroup> existing = parent->FindInChildren<HeadGroup>();
    const bool keeps = keepOldHead && existing;
    const Ref<SceneObject> head = keeps ? existing->Owner() : Instantiate(headTemplate, parent);
    TransformExtensions::Reset(head->GetTransform());
    head->SetName("HeadGroup");
    const Ref<HeadGroup> group = EnsureExists<HeadGroup>(head);
    if (existing && !keeps) {
        // The old group's settings must be taken over before it is destroyed.
        group->CopyFrom(*existing);
        // If the old group sits on the parent itself, just the component goes: destroying its
        // owner would take the new head along.
        DestroyNow(existing->GetTransform() == parent ? Ref<Object>(existing) : existing->Owner());
    }
    group->head = FindRecursive(head->GetTransform(), "Head");
    return group;
}

Ref<Transform> BalloonAnchorOf(const Ref<Transform>& head) {
    Ref<Transform> anchor = FindRecursive(head, "BalloonAnchor");
    // An anchor made here is found by name in a later build that keeps the head, so no second one
    // is added.
    if (!anchor) {
        anchor = SceneObject::Create("BalloonAnchor", head)->GetTransform();
        anchor->SetLocalPosition(kDefaultBalloonAnchor);
    }
    return anchor;
}

}  // namespace

void CharacterBuilder::Indices::Describe(Type<Indices>& type) {
    type.Field("main", &Indices::main);
    type.Field("sub", &Indices::sub);
}
REGISTER_TYPE(CharacterBuilder::Indices);

// Describes the choices. The figure and the renderers that a build writes into the record aren't
// listed.
void CharacterBuilder::BuildParameters::Describe(Type<BuildParameters>& type) {
    type.Field("bodyIndices", &BuildParameters::bodyIndices);
    type.Field("hairIndices", &BuildParameters::hairIndices);
    type.Field("colorIndices", &BuildParameters::colorIndices);
    type.Field("headIndices", &BuildParameters::headIndices);
    type.Field("voiceIndex", &BuildParameters::voiceIndex);
    type.Field("eyeIndex", &BuildParameters::eyeIndex);
    type.Field("addMaterialController", &BuildParameters::addMaterialController);
}
REGISTER_TYPE(CharacterBuilder::BuildParameters);

// Moves on from the present indices instead of drawing afresh, so repeated calls on one record
// tend to walk through the parts.
void CharacterBuilder::BuildParameters::Randomize(const CharacterBuilder& builder) {
    GetRandomIndices(bodyIndices, builder.bodies, &CharacterAssemblage::textureSets);
    GetRandomIndices(hairIndices, builder.hairCuts, &CharacterAssemblage::textureSets);
    GetRandomIndices(colorIndices, builder.colors, &CharacterColorsSet::colors);
    GetRandomIndices(headIndices, builder.heads, &CharacterAssemblage::textureSets);
    NewIndex(voiceIndex, builder.voices);
    // The sum may run past the number of eyes; `BuildEyes` takes the remainder.
    eyeIndex += Random().Range(0, builder.eyeColumnCount * builder.eyeRawCount);
}

void CharacterBuilder::BuildParameters::SetSceneObject(const Ref<SceneObject>& figure) {
    sceneObject = figure;
    character = figure->Find<Character>();
    // The half turn goes to the model if there is one, and otherwise to the figure's own
    // transform.
    const Ref<Transform>& model = character->characterTransform;
    (model ? model : character->GetTransform())->SetLocalEuler(kFacingViewer);
}

std::string CharacterBuilder::BuildParameters::AllIndices() const {
    // Case matters here: the small h stands before the hair and the capital H before the head.
    return Format("h{}H{}B{}C{}E{}V{}", hairIndices.ToString(), headIndices.ToString(),
                  bodyIndices.ToString(), colorIndices.ToString(), eyeIndex, voiceIndex);
}

void CharacterBuilder::Describe(Type<CharacterBuilder>& type) {
    type.Field("bodies", &CharacterBuilder::bodies);
    type.Field("hairCuts", &CharacterBuilder::hairCuts);
    type.Field("heads", &CharacterBuilder::heads);
    type.Field("voices", &CharacterBuilder::voices);
    type.Field("colors", &CharacterBuilder::colors);
    type.Field("baseTemplate", &CharacterBuilder::baseTemplate);
    type.Field("headMaterial", &CharacterBuilder::headMaterial);
    type.Field("eyesMaterial", &CharacterBuilder::eyesMaterial);
    type.Field("eyeColumnCount", &CharacterBuilder::eyeColumnCount)
        .Annotate(CountBound{.most = kMostEyeCells});
    type.Field("eyeRawCount", &CharacterBuilder::eyeRawCount).Annotate(CountBound{.most = kMostEyeCells});
    type.Field("generateBaldCharacters", &CharacterBuilder::generateBaldCharacters);
    type.Field("includeEyes", &CharacterBuilder::includeEyes);
    type.Field("buildParameters", &CharacterBuilder::buildParameters);
}
REGISTER_TYPE(CharacterBuilder);

template <class T>
T CharacterBuilder::Chosen(const std::vector<T>& list, int index, std::string_view listName) const {
    // A bad index is logged and gives an empty value: a null reference that callers test for, a
    // texture set without textures, or cell 0 for the eyes.
    if (index < 0 || index >= std::ssize(list)) {
        LogError(
            Format("The character builder {} has no entry {} among its {}", DebugPath(), index, listName));
        return {};
    }
    return list[index];
}

// Uses the builder's own record, which remembers the last figure. Calling it again without
// `randomize` therefore reworks that figure, and `position` has no effect.
Ref<Character> CharacterBuilder::Build(Vector3 position, bool randomize, bool addMaterialController) {
    buildParameters.addMaterialController = addMaterialController;
    return Build(buildParameters, position, randomize);
}

Ref<Character> CharacterBuilder::Build(BuildParameters& parameters, Vector3 position, bool randomize) const {
    // Read before `SetSceneObject`, which fills in `sceneObject`.
    parameters.isRebuild = static_cast<bool>(parameters.sceneObject);
    if (randomize || !parameters.isRebuild) {
        parameters.SetSceneObject(Instantiate(baseTemplate, position, Quaternion()));
    }
    if (randomize) {
        parameters.Randomize(*this);
    }
    SetupCharacter(parameters);
    // `BuildBody` has just set the name to that of the body type, so rebuilding doesn't pile up
    // suffixes. If no body was found, the suffix is added to the name as it stood.
    parameters.sceneObject->SetName(parameters.sceneObject->Name() + "_" + parameters.AllIndices());
    return parameters.character;
}

// Counts along the rows: index 6 with 4 columns is column 2, row 1. `OnLoaded` keeps the column
// count from being 0, which would make this divide by zero.
Vector2Int CharacterBuilder::GetCellForEyeIndex(int eyeIndex) const {
    return {eyeIndex % eyeColumnCount, eyeIndex / eyeColumnCount};
}

// The cell as a share of the sheet: index 6 with 4 columns and 2 rows gives (0.5, 0.5).
Vector2 CharacterBuilder::GetUVsForEyeIndex(int eyeIndex) const {
    return Vector2(GetCellForEyeIndex(eyeIndex)) / Vector2(eyeColumnCount, eyeRawCount);
}

void CharacterBuilder::OnLoaded() {
    eyeColumnCount = std::max(1, eyeColumnCount);
    eyeRawCount = std::max(1, eyeRawCount);
    // An empty list stands for no restriction and is filled with every cell: 4 columns and 2 rows
    // give 0 to 7.
    if (includeEyes.empty()) {
        for (int cell = 0; cell < eyeColumnCount * eyeRawCount; ++cell) {
            includeEyes.push_back(cell);
        }
    }
}

void CharacterBuilder::SetupCharacter(BuildParameters& parameters) const {
    // If the set isn't found, the colours already in the record remain in use.
    if (const Ref<CharacterColorsSet> set = Chosen(colors, parameters.colorIndices.main, "colors")) {
        parameters.hairAndSkin = Chosen(set->colors, parameters.colorIndices.sub, "colour pairs");
    }
    BuildBody(parameters);
    BuildHair(parameters);
    BuildHead(parameters);
    BuildVoice(parameters);
    // The figure's own control gathered its parts when it was enabled, before the head was replaced.
    if (const auto control = parameters.sceneObject->Find<MultipleInstancedMaterialControl>()) {
        control->CheckForMaterialsToControl();
    }
}

void CharacterBuilder::BuildBody(BuildParameters& parameters) const {
    const Ref<CharacterAssemblage_Body> body = Chosen(bodies, parameters.bodyIndices.main, "bodies");
    // Set before the test for a body, since `BuildHead` reads this renderer's material even when
    // no body was found.
    parameters.bodyRenderer =
        FindRecursive(parameters.sceneObject->GetTransform(), "Body")->Find<SkinnedMeshRenderer>();
    if (!body) {
        return;
    }
    parameters.sceneObject->SetName(body->bodyType->Name());
    parameters.bodyRenderer->SetMesh(body->mesh);
    parameters.character->SetBodyType(body->bodyType);
    SetMaterialProperties(parameters, parameters.bodyRenderer,
                          Chosen(body->textureSets, parameters.bodyIndices.sub, "body textures"),
                          parameters.hairAndSkin.skin, {});
}

void CharacterBuilder::BuildHair(BuildParameters& parameters) const {
    const Ref<CharacterAssemblage_SkinnedMesh> hair =
        Chosen(hairCuts, parameters.hairIndices.main, "hairCuts");
    if (!hair) {
        return;
    }
    parameters.hairRenderer =
        FindRecursive(parameters.sceneObject->GetTransform(), "Hair")->FindInChildren<SkinnedMeshRenderer>();
    parameters.hairRenderer->SetMesh(hair->mesh);
    SetMaterialProperties(parameters, parameters.hairRenderer,
                          Chosen(hair->textureSets, parameters.hairIndices.sub, "hair textures"), {},
                          parameters.hairAndSkin.hair);
    // The mesh and colours are set all the same; baldness just switches the renderer off.
    if (generateBaldCharacters) {
        parameters.hairRenderer->SetEnabled(false);
    }
}

void CharacterBuilder::BuildHead(BuildParameters& parameters) const {
    const Ref<CharacterAssemblage_HeadGroup> head = Chosen(heads, parameters.headIndices.main, "heads");
    if (!head) {
        return;
    }
    const Ref<HeadGroup> group =
        PlaceHeadGroup(FindRecursive(parameters.sceneObject->GetTransform(), "Meshes"), head->headGroup,
                       parameters.keepOldHead);
    parameters.headRenderer = group->FindInChildren<SkinnedMeshRenderer>(Search::All);
    parameters.character->headSkinnedMeshRenderer = parameters.headRenderer;
    if (headMaterial) {
        parameters.headRenderer->SetSharedMaterial(headMaterial);
    } else {
        LogError(Format("The character builder {} has no headMaterial", DebugPath()));
    }
    // Read after the assignment above, so the group gets the builder's material, or the renderer's
    // existing one if the builder has none.
    group->headMaterial = parameters.headRenderer->SharedMaterial();
    group->bodyMaterial = parameters.bodyRenderer->SharedMaterial();
    SetMaterialProperties(parameters, parameters.headRenderer,
                          Chosen(head->textureSets, parameters.headIndices.sub, "head textures"),
                          parameters.hairAndSkin.skin, parameters.hairAndSkin.hair);
    BuildEyes(group->Owner(), parameters);
    parameters.character->balloonAnchor = BalloonAnchorOf(group->GetTransform());
}

void CharacterBuilder::BuildEyes(const Ref<SceneObject>& head, const BuildParameters& parameters) const {
    std::vector<Ref<MeshRenderer>> eyes = head->FindAllInChildren<MeshRenderer>();
    // The search also finds skinned renderers, such as the head's. Left in the list, the head
    // would be given the eyes' material.
    std::erase_if(eyes, [](const Ref<MeshRenderer>& each) { return bool(each.As<SkinnedMeshRenderer>()); });
    // At least 1, because a remainder by 0 is undefined. An `eyeIndex` of 21 with 16 choices picks
    // entry 5; with an empty list `Chosen` logs an error and cell 0 is used.
    const int choices = std::max(1, static_cast<int>(includeEyes.size()));
    Vector2 offset = GetUVsForEyeIndex(Chosen(includeEyes, parameters.eyeIndex % choices, "includeEyes"));

    const auto first = std::ranges::find_if(eyes, [](const auto& eye) { return bool(eye->GetMesh()); });
    // Reading entry 80 takes at least 81 UVs. With fewer, the error is logged and the offset stays
    // that of the cell alone.
    if (first != eyes.end() && (*first)->GetMesh()->uvs.size() <= kReferenceUv) {
        LogError(Format("The eye '{}' has too few UVs", (*first)->DebugPath()));
    } else if (first != eyes.end()) {
        const Vector2 reference = (*first)->GetMesh()->uvs[kReferenceUv];
        offset += reference - glm::mod(reference, 1.f / Vector2(eyeColumnCount, eyeRawCount));
    }
    PropertyBlock block;
    block.SetFloat(Properties::uOffset, offset.x);
    block.SetFloat(Properties::vOffset, offset.y);
    // All the eyes share one block, so they show the same cell.
    for (const Ref<MeshRenderer>& eye : eyes) {
        eye->SetPropertyBlock(block);
        eye->SetEnabled(true);
        eye->SetSharedMaterial(eyesMaterial);
    }
}

void CharacterBuilder::BuildVoice(const BuildParameters& parameters) const {
    // Without a valid voice the figure keeps the pack it had.
    if (const Ref<CharacterVoicePack> voice = Chosen(voices, parameters.voiceIndex, "voices")) {
        parameters.character->voicePack = voice;
    }
}

void CharacterBuilder::SetMaterialProperties(const BuildParameters& parameters, const Ref<Renderer>& renderer,
                                             const CharacterAssemblage::TexturesSet& texturesSet,
                                             const Ref<Tint>& skinColor, const Ref<Tint>& hairColor) {
    // Starts empty and takes in just the values that are given: the body passes no hair colour and
    // the hair no skin colour, so those entries stay out of their blocks.
    PropertyBlock block;
    if (texturesSet.texture) {
        block.SetTexture(Properties::mainTex, texturesSet.texture);
    }
    if (texturesSet.colorMask) {
        block.SetTexture(Properties::colorMask, texturesSet.colorMask);
    }
    if (skinColor) {
        block.SetColor(Properties::skinColor, skinColor->color);
    }
    if (hairColor) {
        block.SetColor(Properties::hairColor, hairColor->color);
    }
    if (parameters.addMaterialController) {
        // The controller sits on the renderer's own object, so body, hair and head are each handed
        // their own block. One that is already there from an earlier build is used again.
        EnsureExists<CustomerMaterialController>(renderer->Owner())->InitPropertyBlock(block);
    }
    renderer->SetPropertyBlock(block);
}
