#include "game/floor/compounds/compound_assembler.h"

#include "engine/data/describe.h"

void CompoundAssembler::Describe(Type<CompoundAssembler>& type) {
    type.Field("myButtons", &CompoundAssembler::myButtons);
}
REGISTER_TYPE(CompoundAssembler);

bool CompoundAssembler::IsForMe(const Ref<IngredientButton>& button) const {
    return std::ranges::count(myButtons, button) > 0;
}
