/*
 * Describes the data that the editing tools work with, import presets chosen by path and a set of
 * pictures and materials for comparison, and tests a path against a single condition. The
 * condition is the only logic here; the rest lists fields for the type system, where a new field
 * has to be added by hand.
 */
#include "framework/core/annotations/editing_presets.h"

#include "engine/data/describe.h"

REGISTER_ENUM(FileImporterPresets::SearchMethod, StartWith, EndWith, Contains, NotContains);

void FileImporterPresets::PathCondition::Describe(Type<PathCondition>& type) {
    type.Field("searchValue", &PathCondition::searchValue);
    type.Field("searchMethod", &PathCondition::searchMethod);
}
REGISTER_TYPE(FileImporterPresets::PathCondition);

// Comparisons are exact, including upper and lower case. An empty search value fits each method
// except `NotContains`, which it always fails.
bool FileImporterPresets::PathCondition::ConditionIsValid(std::string_view assetPath) const {
    switch (searchMethod) {
        case SearchMethod::StartWith:
            return assetPath.starts_with(searchValue);
        case SearchMethod::EndWith:
            // The path's own extension is added to the value: "_N" against "Rock_N.png" looks for
            // "_N.png" and fits. Only the last extension counts, so "Rock_N.tar.gz" is tested for
            // "_N.gz" and fails.
            return assetPath.ends_with(searchValue + std::filesystem::path(assetPath).extension().native());
        case SearchMethod::Contains:
            return assetPath.find(searchValue) != assetPath.npos;
        case SearchMethod::NotContains:
            return assetPath.find(searchValue) == assetPath.npos;
    }
    // Reached only if the field holds a number that is none of the enumerators.
    return false;
}

void FileImporterPresets::FileImporterAssetPreset::Describe(Type<FileImporterAssetPreset>& type) {
    type.Field("use", &FileImporterAssetPreset::use);
    type.Field("sampleObject", &FileImporterAssetPreset::sampleObject);
    type.Field("searchConditions", &FileImporterAssetPreset::searchConditions);
}
REGISTER_TYPE(FileImporterPresets::FileImporterAssetPreset);

void FileImporterPresets::Describe(Type<FileImporterPresets>& type) {
    type.Field("textureImporterPresets", &FileImporterPresets::textureImporterPresets);
    type.Field("audioImporterPresets", &FileImporterPresets::audioImporterPresets);
    type.Field("modelImporterPresets", &FileImporterPresets::modelImporterPresets);
}
REGISTER_TYPE(FileImporterPresets);

void Colorizer::Describe(Type<Colorizer>& type) {
    type.Field("grayScale", &Colorizer::grayScale);
    type.Field("colorized", &Colorizer::colorized);
    type.Field("baseMaterial", &Colorizer::baseMaterial);
    type.Field("comparisonMaterial", &Colorizer::comparisonMaterial);
    type.Field("colorizeMaterial", &Colorizer::colorizeMaterial);
    type.Field("color", &Colorizer::color);
}
REGISTER_TYPE(Colorizer);
