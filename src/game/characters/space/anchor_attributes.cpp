/*
 * Derives a limited copy of a field's attribute, and picks its icon name, where a fixed name wins
 * over a method of the owner.
 */
#include "game/characters/space/anchor_attributes.h"

AnchorRefAttribute AnchorRefAttribute::AtMost(int count) const {
    AnchorRefAttribute limited = *this;
    limited.maxCount = count;
    return limited;
}

std::string AnchorRefAttribute::GetIconName(Component& owner) const {
    if (!iconName.empty()) {
        return iconName;
    }
    if (iconNameFunction.empty()) {
        return "default";
    }
    // A name that matches no method gives defaultIconName, not "default".
    const MethodInfo* method = owner.GetType().FindMethod(iconNameFunction);
    return method ? method->Invoke(&owner).As<std::string>() : defaultIconName;
}
