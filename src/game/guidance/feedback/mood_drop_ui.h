#pragma once

#include "framework/core/pools/component_pool.h"

/// The pooled picture of a lost heart, whose animation starts afresh each time.
class MoodDrop_UI : public AutoDespawnPoolableComponent {
public:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void SetShown(bool shown);
};
