#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// A text on a canvas. Unlike other graphics, it lets the pointer through unless told otherwise.
class Label : public Graphic, public TextBlock, public LayoutSource {
public:
    static void Describe(Type<Label>& type);

    Label() { SetCatchesPointer(false); }

    Wish WishAlong(int axis) const override;
    void Draw(Painter& painter, Color drawn) override;

protected:
    void OnEnable() override { OnTextChanged(); }
    void OnDisable() override { OnTextChanged(); }
    void OnFieldsChanged() override { OnTextChanged(); }
    void OnTextChanged() override { engine::Layout::MarkDirty(*this); }
    Rect TextArea() const override { return LocalRect(); }
    bool IsMirrored() const override { return GetRect()->IsMirrored(); }
};

}  // namespace engine
