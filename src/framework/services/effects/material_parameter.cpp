/*
 * Holds one named shader parameter of a chosen type, and can read it from a material or property
 * block, write it back, blend it with others and describe it as text. The type selects which of
 * the value fields counts. Property blocks are handled for floats and colours alone; integers and
 * keywords need a full material. A type that does not fit the operation ends in an exception. For
 * a weighted blend, start from Zero and call Add once per contribution.
 */
#include "framework/services/effects/material_parameter.h"

#include "engine/data/describe.h"
#include "framework/core/extensions/color_extensions.h"

void MaterialParameter::Describe(Type<MaterialParameter>& type) {
    type.Field("name", &MaterialParameter::name);
    type.Field("parameterType", &MaterialParameter::parameterType);
    type.Field("floatValue", &MaterialParameter::floatValue);
    type.Field("colorValue", &MaterialParameter::colorValue);
    type.Field("intValue", &MaterialParameter::intValue);
    type.Field("keywordValue", &MaterialParameter::keywordValue);
}
REGISTER_TYPE(MaterialParameter);
REGISTER_ENUM(MaterialParameter::EPameterType, Float, Color, Int, Keyword);

// Takes the name and type from `other` but the value from the material; the value held by `other`
// is not carried over.
MaterialParameter::MaterialParameter(const MaterialParameter& other, const Material& material)
    : MaterialParameter(other.Zero()) {
    if (parameterType == EPameterType::Int) {
        intValue = material.GetInt(NameID());
    } else if (parameterType == EPameterType::Keyword) {
        // Keywords are addressed by their name, not by the property id.
        keywordValue = material.HasKeyword(name);
    } else {
        Read(material);
    }
}

MaterialParameter::MaterialParameter(const MaterialParameter& other, const PropertyBlock& block)
    : MaterialParameter(other.Zero()) {
    Read(block);
}

void MaterialParameter::Read(const PropertyBlock& block) {
    if (parameterType == EPameterType::Float) {
        floatValue = block.GetFloat(NameID());
    } else if (parameterType == EPameterType::Color) {
        colorValue = block.GetColor(NameID());
    } else {
        RejectType();
    }
}

PropertyId MaterialParameter::NameID() const {
    // The id is made on first use and then kept, so `name` must be settled before that; a later
    // change would not reach the id.
    if (!nameID) {
        nameID.emplace(name);
    }
    return *nameID;
}

void MaterialParameter::SetMaterial(Material& material) const {
    if (parameterType == EPameterType::Int) {
        material.SetInt(NameID(), intValue);
    } else if (parameterType == EPameterType::Keyword) {
        material.SetKeyword(name, keywordValue);
    } else {
        // The cast picks the overload for blocks. Without it the call would choose this same
        // function again and never end.
        SetMaterial(static_cast<PropertyBlock&>(material));
    }
}

void MaterialParameter::SetMaterial(PropertyBlock& block) const {
    if (parameterType == EPameterType::Float) {
        block.SetFloat(NameID(), floatValue);
    } else if (parameterType == EPameterType::Color) {
        block.SetColor(NameID(), colorValue);
    } else {
        RejectType();
    }
}

MaterialParameter MaterialParameter::Zero() const {
    // The range test relies on Float being the lowest enumerator and Keyword the highest.
    if (parameterType < EPameterType::Float || parameterType > EPameterType::Keyword) {
        RejectType();
    }
    MaterialParameter zero;
    zero.name = name;
    zero.parameterType = parameterType;
    // Handing over the id spares the copy from making it again.
    zero.nameID = NameID();
    return zero;
}

void MaterialParameter::Add(const MaterialParameter& other, float weight) {
    switch (parameterType) {
        case EPameterType::Float:
            floatValue += other.floatValue * weight;
            return;
        case EPameterType::Color:
            colorValue = colorValue + other.colorValue * weight;
            return;
        case EPameterType::Int:
            // Each term is truncated before it is added: 5 at weight 0.5 adds 2, and two such
            // terms give 4.
            intValue += TruncateToInt(static_cast<float>(other.intValue) * weight);
            return;
        case EPameterType::Keyword:
            // A keyword cannot be blended, so a contribution replaces it only above half the
            // weight; exactly 0.5 leaves it as it was. If the weights sum to 1 and none is
            // negative, at most one contribution can do so, and their order does not matter.
            keywordValue = weight > 0.5f ? other.keywordValue : keywordValue;
            return;
    }
    RejectType();
}

std::string MaterialParameter::ToString() const {
    return Format("{} {} = {}", EnumName(parameterType), name, ValueText());
}

std::string MaterialParameter::GetMaterialStatus(const Material& material) const {
    // Reads into a temporary, so the value stored in this parameter stays untouched.
    return MaterialParameter(*this, material).Status();
}

std::string MaterialParameter::GetMaterialPropertyBlockStatus(const PropertyBlock& block) const {
    return MaterialParameter(*this, block).Status();
}

std::string MaterialParameter::Status() const {
    // Colours appear here in hex, while ToString prints their four components.
    const bool isColor = parameterType == EPameterType::Color;
    return Format("{} = {}", name, isColor ? ColorExtensions::ToHex(colorValue) : ValueText());
}

std::string MaterialParameter::ValueText() const {
    switch (parameterType) {
        case EPameterType::Float:
            return Format("{:.2f}", floatValue);
        case EPameterType::Color:
            return Format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", colorValue.r, colorValue.g, colorValue.b,
                          colorValue.a);
        case EPameterType::Int:
            return std::to_string(intValue);
        case EPameterType::Keyword:
            return keywordValue ? "True" : "False";
    }
    RejectType();
}

// Prints the type as a number, because a value outside the enumeration has no name to show.
void MaterialParameter::RejectType() const {
    throw std::out_of_range(Format("The material parameter '{}' cannot have type {} here", name,
                                   static_cast<int>(parameterType)));
}
