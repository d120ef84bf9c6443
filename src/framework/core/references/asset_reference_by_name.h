#pragma once

#include "framework/core/prelude.h"

/// Names an asset without loading it. In content, the name alone or both fields.
struct AssetReferenceByName {
    static void Describe(Type<AssetReferenceByName>& type);
    void ReadFrom(const Node& node, Reader& reader);

    std::string name;
    std::string guid;  ///< Never compared.
};
