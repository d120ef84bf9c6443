/*
 * Looks up the class that content names among the kinds of the base class, and turns the chosen
 * class back into its name before saving.
 */
#include "framework/core/references/serialized_type.h"

#include "engine/data/node.h"

void SerializedTypeBase::ReadFrom(const Node& node, Reader&) {
    fullTypeName = node.IsNull() ? "" : node.AsString();
    OnAfterDeserialize();
}

void SerializedTypeBase::OnBeforeSerialize() {
    fullTypeName = effectiveType ? effectiveType->FullName() : "";
}

void SerializedTypeBase::OnAfterDeserialize() {
    if (!fullTypeName.empty()) {
        effectiveType = FindType(fullTypeName, baseType());
    }
}
