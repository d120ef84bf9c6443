#pragma once

#include <climits>

#include "framework/core/annotations/annotations.h"

/// Says more about an `AnchorReference` field: `type.Field(...).Annotate(AnchorRefAttribute().AtMost(1))`.
/// The game heeds only `maxCount`; the rest is for tools that edit rooms.
struct AnchorRefAttribute : ConditionalHideFunctionAttribute {
    static constexpr const char* defaultIconName = "default Anchor Icon";

    explicit AnchorRefAttribute(std::string hideFunction = "")
        : ConditionalHideFunctionAttribute(std::move(hideFunction), false) {}

    AnchorRefAttribute AtMost(int count) const;
    std::string GetIconName(Component& owner) const;

    std::string iconName;
    std::string iconNameFunction;  ///< A described method of the owner.
    bool hideForward = false;
    bool constrainOnX = false;
    int minCount = 0;
    bool mustBeOnNavmesh = false;
    int maxCount = INT_MAX;
};

/// Tells tools that edit rooms how to show a single `AnchorPoint` field.
struct AnchorPointAttribute {
    std::string label;
    bool showForward = true;
    std::string icon;
};

/// The settings of such tools' handles, of which there are none.
struct AnchorHandleSettings {
    static const AnchorHandleSettings* GetSettings() { return nullptr; }
};
