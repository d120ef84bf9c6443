#pragma once

#include "game/characters/assembly/character_assemblage.h"

namespace engine {
class Material;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

class Character;
class CharacterVoicePack;

/// Assembles figures from parts. Each random build steps on from the one before, so that two in a row share
/// no part. A part whose list is empty is reported, and stays as the template has it.
class CharacterBuilder : public Asset {
public:
    /// An entry of a list of parts, and one of that entry's variants.
    struct Indices {
        static void Describe(Type<Indices>& type);

        std::string ToString() const { return Format("{}.{}", main, sub); }

        int main = 0;
        int sub = 0;
    };

    /// The parts of one figure, and what is found while it is built.
    struct BuildParameters {
        static void Describe(Type<BuildParameters>& type);

        void Randomize(const CharacterBuilder& builder);
        /// Also turns the figure to the viewer.
        void SetSceneObject(const Ref<SceneObject>& figure);
        std::string AllIndices() const;

        Indices bodyIndices;
        Indices hairIndices;
        Indices colorIndices;
        Indices headIndices;
        int voiceIndex = 0;
        int eyeIndex = 0;  ///< Only grows; it is used modulo `includeEyes`.
        bool isRebuild = false;
        bool addMaterialController = false;
        bool keepOldHead = false;
        Ref<SceneObject> sceneObject;
        Ref<Character> character;
        HairAndSkinColor hairAndSkin;
        Ref<SkinnedMeshRenderer> bodyRenderer;
        Ref<SkinnedMeshRenderer> hairRenderer;
        Ref<SkinnedMeshRenderer> headRenderer;
    };

    static void Describe(Type<CharacterBuilder>& type);

    Ref<Character> Build(Vector3 position, bool randomize, bool addMaterialController);
    /// Without `randomize`, parameters that name a figure rebuild that one.
    Ref<Character> Build(BuildParameters& parameters, Vector3 position, bool randomize) const;

    /// The column and row of a cell of the eye atlas, and the same as fractions of the atlas.
    Vector2Int GetCellForEyeIndex(int eyeIndex) const;
    Vector2 GetUVsForEyeIndex(int eyeIndex) const;

    std::vector<Ref<CharacterAssemblage_Body>> bodies;
    std::vector<Ref<CharacterAssemblage_SkinnedMesh>> hairCuts;
    std::vector<Ref<CharacterAssemblage_HeadGroup>> heads;
    std::vector<Ref<CharacterVoicePack>> voices;
    std::vector<Ref<CharacterColorsSet>> colors;
    Ref<SceneObject> baseTemplate;
    Ref<Material> headMaterial;
    Ref<Material> eyesMaterial;
    int eyeColumnCount = 4;
    int eyeRawCount = 4;
    bool generateBaldCharacters = false;
    std::vector<int> includeEyes;  ///< Every cell, if content lists none.

protected:
    void OnLoaded() override;

private:
    void SetupCharacter(BuildParameters& parameters) const;
    void BuildBody(BuildParameters& parameters) const;
    void BuildHair(BuildParameters& parameters) const;
    void BuildHead(BuildParameters& parameters) const;
    void BuildEyes(const Ref<SceneObject>& head, const BuildParameters& parameters) const;
    void BuildVoice(const BuildParameters& parameters) const;
    static void SetMaterialProperties(const BuildParameters& parameters, const Ref<Renderer>& renderer,
                                      const CharacterAssemblage::TexturesSet& texturesSet,
                                      const Ref<Tint>& skinColor, const Ref<Tint>& hairColor);

    /// The entry at `index`, or an empty one and an error.
    template <class T>
    T Chosen(const std::vector<T>& list, int index, std::string_view listName) const;

    BuildParameters buildParameters;
};
