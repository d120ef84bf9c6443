#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Canvas;
}

/// Makes the small canvases that stand in the room: each new, under the balloon manager unless said
/// otherwise.
class PlaneProjHelper {
public:
    static constexpr int MOOD_CANVAS_SORTING_ORDER = 300;
    static constexpr int BALLOON_CANVAS_SORTING_ORDER = 400;
    static constexpr int TEXT_CANVAS_SORTING_ORDER = 500;
    static constexpr int WORKGAUGE_CANVAS_SORTING_ORDER = 550;
    static constexpr int MOVING_SPRITE_SORTING_ORDER = 600;
    /// How far inside the camera's near plane a canvas stands.
    static constexpr float SFX_CAMERA_OFFSET = 0.1f;
    static constexpr float BALLOON_CAMERA_OFFSET = 0.1f;
    static constexpr float WORKGAUGE_CAMERA_OFFSET = 0.1f;
    static constexpr float CanvasScale = 1.f / 128;

    static float GetCameraNearClipPlanePosition();

    /// Where the canvases over a figure at that depth go within their kind's band of sorting orders: a
    /// nearer figure's over a farther one's, and a walking figure's over those of all that stay put. So
    /// the hearts and balloons of neighbours lie over one another in one order, and never interleave.
    static int OverheadRank(float figureDepth, bool walking);

    /// Sorted by its depth, with its pivot at the bottom.
    static Ref<Canvas> AddWorldCanvas(Vector3 position, bool isClickable, bool hideInStories);
    /// These stand in front of the whole room. A mood canvas is under "MoodBarCanvas", and has a child
    /// "HeartParent".
    static Ref<Canvas> AddMoodCanvas(Vector3 position);
    static Ref<Canvas> AddBalloonCanvas(Vector3 position, bool hideInStories);
    static Ref<Canvas> AddWorkGaugeCanvas(Vector3 position);
    static Ref<Canvas> AddTextVFXCanvas(Vector3 position);

private:
    static const Ref<SceneObject>& BalloonManagerObj();
    static const Ref<SceneObject>& MoodBarManagerObj();
    static void BringToFront(Canvas& canvas, float cameraOffset, int sortingOrder);
};
