#pragma once

#include "framework/services/windows/popup_base_window.h"

namespace engine {
class Label;
}

/// A bubble that explains something on screen. A tap closes it, and lets the next tip open.
class Tip : public PopupBaseWindow {
public:
    static void Describe(Type<Tip>& type);

    /// For a new item: the bubble stands at that point of the world.
    void Init(const std::string& messageKey, Vector3 worldPosition);

    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;

protected:
    void OnUpdate() override;

private:
    Routine CloseAfterDuration();

    Ref<Label> text;
    Ref<RectTransform> background;
    bool stopTime = true;
    bool block = false;      ///< The world cannot be tapped meanwhile.
    int showDuration = 750;  ///< Milliseconds of level time, unless it stops the time.
    bool holdsTime = false;
    bool isOver = false;
};
