#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class SelfCookingItemButton;

/// Shows a self-cooking button's cooking, waiting and spoiling, each as a third of its face. It destroys its
/// canvas when the item is tapped or gone.
class DecayClock_UI : public QXFComponent {
public:
    static void Describe(Type<DecayClock_UI>& type);

    int TotalDuration() const { return CookingDuration + ReadyDuration + DecayDuration; }
    void InitTimes();
    void DestroyWithParent();

    Ref<SelfCookingItemButton> parentButton;  ///< Set by whoever makes it, before its first frame.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    virtual Routine ScaleDownAndClose(bool success);

private:
    void ShowTime(int elapsed);
    void OnSelfCookingButtonPressed(const Ref<SelfCookingItemButton>& button);

    Ref<Image> backgroundImage;
    Ref<Sprite> normalBGSprite;
    Ref<Sprite> readyBGSprite;
    Ref<SceneObject> clockPointer;
    // Milliseconds of level time.
    int StartTime = -1;
    int CookingDuration = 0;
    int ReadyDuration = 0;
    int DecayDuration = 0;

    int PauseDuration = 1000;  ///< Milliseconds of game time for which it blinks after a tap.
    bool animateSuccess = true;
    bool isPaused = false;
    bool isClosing = false;
};
