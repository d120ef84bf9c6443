#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

/// Round the texts and pictures that show on or below `object`, in the screen's pixels; none while it shows
/// nothing on a canvas.
std::optional<Bounds> ScreenBoundsOf(const SceneObject& object);

/// Whether two rounds overlap, in x and y; rounds that only touch do not.
bool Meet(const Bounds& one, const Bounds& other);

/// Moves a canvas that stands in the room sideways or down until its texts are whole on screen: a message
/// earned at the edge of a narrow screen is read in full, next to where it was earned. Messages that show
/// together stand apart: a newer one that meets an older one rises above it, or hangs below it at the top of
/// the screen. Every message stands clear of what a `KeptClearOfMessages` shows.
class KeptOnScreen : public QXFComponent {
public:
    static void Describe(Type<KeptOnScreen>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Round its texts and pictures, in the world.
    std::optional<Bounds> TextBounds() const;

    float margin = 0.15f;  ///< World units kept between a text and the edge of the screen.
    float gap = 0.1f;      ///< World units kept between two messages.
};

/// What the player is working with, such as a gesture over a guest: while it shows, the floor's messages
/// stand clear of all that it draws, on whichever canvas it is.
class KeptClearOfMessages : public QXFComponent {
public:
    static void Describe(Type<KeptClearOfMessages>& type);

    /// Round what it shows, in the room's world as the camera sees it; none while it shows nothing.
    std::optional<Bounds> SeenBounds(const Camera& camera) const;
    /// Round what each of those that show draws, in the screen's pixels.
    static std::vector<Bounds> AllOnScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
