#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine
class MiniGameWindow;

/// A place beside a minigame's puzzle that shows what was found, with its description.
class Minigame_Slot : public Component {
public:
    static void Describe(Type<Minigame_Slot>& type);

    /// Its reveal plays, and at its end `CheckIfCompleted`.
    void DisplayElement(const Ref<Sprite>& sprite, const std::string& description);
    /// The reveal's end.
    void CheckIfCompleted();
    /// Whether its reveal has played to its end.
    bool RevealEnded() const { return revealEnded; }

    Ref<MiniGameWindow> context;

protected:
    void OnCreate() override;

private:
    Ref<RectTransform> rect;
    Ref<Animator> animator;
    Ref<Image> elementImage;
    Ref<Label> elementDescription;
    bool revealEnded = false;
};
