#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// A label that tells the player to tap, or to click where there is no touch screen.
class ClickToContinue : public QXFComponent {
public:
    static void Describe(Type<ClickToContinue>& type);

protected:
    Routine Init() override;

private:
    std::string handheldText = "Tap to continue";      ///< A text key.
    std::string mouseClickText = "Click to continue";  ///< A text key.
    Ref<Label> label;
};

/// The label of cinematics: it shows while a line waits for a tap.
class ClickToContinueCine : public ClickToContinue {
public:
    static void Describe(Type<ClickToContinueCine>& type);

protected:
    Routine Init() override;
    void OnDestroy() override;

private:
    void OnDialogShown();
    void OnDialogSkipped();
    void OnCinematicSkipped();
    void HideLabel();

    Ref<Animator> animator;
};
