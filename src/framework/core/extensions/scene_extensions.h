#pragma once

#include "framework/core/prelude.h"

namespace SceneExtensions {

/// Puts every root at that very position: their offsets from one another are lost.
void MoveRootObjectsTo(const Ref<Scene>& scene, Vector3 wantedPosition);
void SetRootObjectsActivation(const Ref<Scene>& scene, bool p_active);
/// False while a load is on the way.
bool ScenesAreAllLoaded();

}  // namespace SceneExtensions
