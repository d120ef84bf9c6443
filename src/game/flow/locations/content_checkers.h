#pragma once

#include "framework/core/components/qxf_component.h"

class LDSharedSettings;

/// On the root of a room's painted scenery: has `checkcontent` look at the sprites below it.
class EnvironmentChecker : public QXFComponent {
public:
    void SanityCheck() override;
    void LDSanityCheck(const Ref<LDSharedSettings>& settings) const;
};

/// On the root of a level's logic objects, which may hold no sprite, and no canvas behind the camera.
class LDChecker : public QXFComponent {
public:
    void SanityCheck() override;
};
