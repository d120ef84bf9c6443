#pragma once

#include "framework/core/components/qxf_component.h"

/// Once a level is ready, makes ahead what a minigame's window will need on the device when it first opens
/// over the floor, so that the opening does not wait for it.
class MiniGameWarmUp : public QXFComponent {
public:
    static void Describe(Type<MiniGameWarmUp>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WarmUp();
};
