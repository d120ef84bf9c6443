#pragma once

#include "framework/core/components/qxf_component.h"

/// Moves a canvas that stands in the room sideways or down until its texts are whole on screen: a message
/// earned at the edge of a narrow screen is read in full, next to where it was earned. Messages that show
/// together stand apart: a newer one that meets an older one rises above it, or hangs below it at the top of
/// the screen.
class KeptOnScreen : public QXFComponent {
public:
    static void Describe(Type<KeptOnScreen>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Round its texts, in the world.
    std::optional<Bounds> TextBounds() const;

    float margin = 0.15f;  ///< World units kept between a text and the edge of the screen.
    float gap = 0.1f;      ///< World units kept between two messages.
};
