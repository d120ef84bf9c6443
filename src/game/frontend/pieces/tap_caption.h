#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Label;
}

/// A tap on its object says in a caption, for a moment, what that object stands for: a greyed badge tells
/// how it is won. Several may share one caption.
class TapCaption : public QXFComponent, public PressHandler {
public:
    static void Describe(Type<TapCaption>& type);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    Routine HideLater(float seconds);

    Ref<Label> caption;
    std::string text;          ///< Key of what the caption says.
    float showSeconds = 3.5f;  ///< Real time.
};
