#pragma once

#include "framework/core/components/qxf_component.h"

/// Moves a canvas that stands in the room sideways or down until its texts are whole on screen: a message
/// earned at the edge of a narrow screen is read in full, next to where it was earned.
class KeptOnScreen : public QXFComponent {
public:
    static void Describe(Type<KeptOnScreen>& type);

protected:
    void OnLateUpdate() override;

private:
    float margin = 0.15f;  ///< World units kept between a text and the edge of the screen.
};
