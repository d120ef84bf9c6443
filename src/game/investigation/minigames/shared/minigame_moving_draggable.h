#pragma once

#include "framework/core/prelude.h"

/// A tool that follows the finger while it is held down, a little above and to the left of it.
class Minigame_MovingDraggable : public Component {
public:
    static void Describe(Type<Minigame_MovingDraggable>& type);

    /// From the finger to where the tool goes, in world units: `touchOffset` on the screen's camera.
    Vector3 TouchOffset() const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    /// Whether it follows the finger now.
    virtual bool CanMove() const { return true; }

    Ref<SceneObject> glow;  ///< Shown while the tool rests.
    Vector3 touchOffset;    ///< Units of the room as a 16:9 screen shows it.
    Vector2 desiredPos;

private:
    void Follow();

    /// The finger was already down when the tool came: that press began on what lay under the window.
    bool pressFromBefore = false;
};
