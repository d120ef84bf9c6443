#pragma once

#include "framework/core/components/asset_singleton.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

/// For the tools: whose import settings a new file takes over, by its path.
class FileImporterPresets : public AssetSingleton<FileImporterPresets> {
public:
    enum class SearchMethod { StartWith, EndWith, Contains, NotContains };

    struct PathCondition {
        static void Describe(Type<PathCondition>& type);

        /// `EndWith` leaves the extension out of account.
        bool ConditionIsValid(std::string_view assetPath) const;

        std::string searchValue;
        SearchMethod searchMethod = SearchMethod::StartWith;
    };

    struct FileImporterAssetPreset {
        static void Describe(Type<FileImporterAssetPreset>& type);

        bool use = false;
        Ref<Asset> sampleObject;
        std::vector<PathCondition> searchConditions;
    };

    static void Describe(Type<FileImporterPresets>& type);

    std::vector<FileImporterAssetPreset> textureImporterPresets;
    std::vector<FileImporterAssetPreset> audioImporterPresets;
    std::vector<FileImporterAssetPreset> modelImporterPresets;
};

/// For the tools: a grey picture, a coloured one, and the materials with which to compare them.
class Colorizer : public Asset {
public:
    static void Describe(Type<Colorizer>& type);

    Ref<Texture> grayScale;
    Ref<Texture> colorized;
    Ref<Material> baseMaterial;
    Ref<Material> comparisonMaterial;
    Ref<Material> colorizeMaterial;
    Color color;
};
