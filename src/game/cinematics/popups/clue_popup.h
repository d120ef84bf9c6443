#pragma once

#include "game/cinematics/popups/cine_popup_window.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class CluePopupParameters;

/// Shows a clue that the heroine has just found, its picture and its name, until the player taps.
class CluePopup : public CinePopupWindow {
public:
    static void Describe(Type<CluePopup>& type);

    void InitWithParameters(const Ref<CinePopupParameters>& parameters, double clipLength) override;
    void OnOpening() override;
    void OnOpened() override;

    Ref<Label> clueName;
    Ref<Image> clueImage;
    Ref<CluePopupParameters> clueData;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine CloseNextFrame();
};
