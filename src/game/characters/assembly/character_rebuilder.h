#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/characters/assembly/character_builder.h"

/// Dresses the figure on its object with stored parts, keeping the head group that it has.
class CharacterRebuilder : public QXFComponent {
public:
    static void Describe(Type<CharacterRebuilder>& type);

protected:
    void OnEnable() override;

private:
    Ref<CharacterBuilder> builder;
    CharacterBuilder::BuildParameters parameters;
};
