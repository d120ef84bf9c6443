#pragma once

#include <optional>

#include "engine/render/material.h"
#include "framework/core/prelude.h"

/// One named value of a material or property block, which can be read, blended and written back.
/// Only the value of its type means anything. An unknown type throws `std::out_of_range`, and so do integers
/// and keywords on a property block.
class MaterialParameter {
public:
    enum class EPameterType { Float, Color, Int, Keyword };

    static void Describe(Type<MaterialParameter>& type);

    MaterialParameter() = default;
    /// Named and typed like `other`, with the value that the material or block has now.
    MaterialParameter(const MaterialParameter& other, const Material& material);
    MaterialParameter(const MaterialParameter& other, const PropertyBlock& block);

    /// Of the name at the first call.
    PropertyId NameID() const;

    void SetMaterial(Material& material) const;
    void SetMaterial(PropertyBlock& block) const;

    /// The same parameter with no value: where a blend starts.
    MaterialParameter Zero() const;
    /// An integer's share is truncated. A keyword takes `other`'s value when the weight is above a half.
    void Add(const MaterialParameter& other, float weight);

    std::string ToString() const;
    std::string GetMaterialStatus(const Material& material) const;
    std::string GetMaterialPropertyBlockStatus(const PropertyBlock& block) const;

    std::string name;
    EPameterType parameterType = EPameterType::Float;
    float floatValue = 0;
    Color colorValue = Color::Clear();
    int intValue = 0;
    bool keywordValue = false;

private:
    void Read(const PropertyBlock& block);
    std::string ValueText() const;
    std::string Status() const;
    [[noreturn]] void RejectType() const;

    mutable std::optional<PropertyId> nameID;
};
