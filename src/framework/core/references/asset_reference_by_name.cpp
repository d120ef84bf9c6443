/*
 * A map node is read through the described fields, while any other node is taken as the name
 * alone, and guid then keeps its value.
 */
#include "framework/core/references/asset_reference_by_name.h"

#include "engine/data/describe.h"

void AssetReferenceByName::Describe(Type<AssetReferenceByName>& type) {
    type.Field("name", &AssetReferenceByName::name);
    type.Field("guid", &AssetReferenceByName::guid);
}
REGISTER_TYPE(AssetReferenceByName);

void AssetReferenceByName::ReadFrom(const Node& node, Reader& reader) {
    if (node.IsMap()) {
        reader.ReadFields(Instance::Of(*this), node);
    } else {
        name = node.AsString();
    }
}
