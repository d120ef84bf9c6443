/*
 * Checks that a material parameter blends by weight, survives a trip through a material, and
 * refuses types that a property block does not take. The tests start from Sample(), which fills
 * the value fields of all types, so that reading the wrong one shows in the text. Zero() gives the
 * neutral start of a blend and a reader with nothing of its own to report.
 */
#include "framework/services/effects/material_parameter.h"

#include "support/engine_test.h"

namespace {

using Kind = MaterialParameter::EPameterType;

/// Holds a value of every type, of which only `kind`'s counts.
MaterialParameter Sample(Kind kind) {
    MaterialParameter parameter;
    parameter.name = "_Glow";
    parameter.parameterType = kind;
    parameter.floatValue = 3;
    parameter.colorValue = {1, 0.5f, 0, 1};
    parameter.intValue = -3;
    parameter.keywordValue = true;
    return parameter;
}

TEST(MaterialParameterTest, BlendsFromZero) {
    // Half of -3 is -1.5, which ends as -1 and not -2. A keyword turns on only above half, so 0.5
    // is still off. A colour's alpha is weighted like its other channels.
    const std::tuple<Kind, float, std::string> cases[] = {
        {Kind::Float, 0.5f, "Float _Glow = 1.50"},
        {Kind::Color, 0.5f, "Color _Glow = (0.500, 0.250, 0.000, 0.500)"},
        {Kind::Int, 0.5f, "Int _Glow = -1"},
        {Kind::Keyword, 0.5f, "Keyword _Glow = False"},
        {Kind::Keyword, 0.51f, "Keyword _Glow = True"},
    };
    for (const auto& [kind, weight, expected] : cases) {
        MaterialParameter blend = Sample(kind).Zero();
        blend.Add(Sample(kind), weight);
        EXPECT_EQ(blend.ToString(), expected);
    }
}

TEST(MaterialParameterTest, AMaterialGivesBackWhatWasWritten) {
    const std::tuple<Kind, std::string, std::string> cases[] = {
        {Kind::Float, "_Glow = 3.00", "_Glow = 0.00"},
        {Kind::Color, "_Glow = 0xFF8000", "_Glow = 0x000000"},
        {Kind::Int, "_Glow = -3", "_Glow = 0"},
        {Kind::Keyword, "_Glow = True", "_Glow = False"},
    };
    for (const auto& [kind, written, zeroed] : cases) {
        Material material;
        Sample(kind).SetMaterial(material);
        // Reading through the zeroed parameter proves that the value comes from the material; the
        // second half swaps the roles.
        EXPECT_EQ(Sample(kind).Zero().GetMaterialStatus(material), written);
        Sample(kind).Zero().SetMaterial(material);
        EXPECT_EQ(Sample(kind).GetMaterialStatus(material), zeroed);
    }
}

TEST(MaterialParameterTest, ABlockTakesOnlyFloatsAndColours) {
    PropertyBlock block;
    Sample(Kind::Color).SetMaterial(block);
    EXPECT_EQ(Sample(Kind::Color).Zero().GetMaterialPropertyBlockStatus(block), "_Glow = 0xFF8000");
    for (Kind kind : {Kind::Int, Kind::Keyword, Kind{7}}) {
        EXPECT_THROW(Sample(kind).SetMaterial(block), std::out_of_range);
        EXPECT_THROW(MaterialParameter(Sample(kind), block), std::out_of_range);
    }
    // The type is checked on the target of the blend, even when the added parameter is a valid
    // float.
    EXPECT_THROW(Sample(Kind{7}).Add(Sample(Kind::Float), 1), std::out_of_range);
}

}  // namespace
