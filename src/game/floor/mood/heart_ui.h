#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// One heart of a mood bar: a background, a base, and a fill that shows while it is the current heart.
class HeartUI : public QXFComponent {
public:
    static void Describe(Type<HeartUI>& type);

    void Fill(float percentage, bool lost = false);
    /// Returns whether that changed anything.
    bool SetSelected(bool selected);
    bool IsSelected() const { return currentlySelected; }
    void StartBlinking();
    void StopBlinking();
    void SetGolden();
    void SetVisible(bool visible);
    void FadeOut(float duration);
    Rect GetSizeRect() const;
    void SetIndex(int /*index*/, int /*total*/) {}

    /// Makes its images its own siblings, so that those of all hearts can be layered together.
    void ChangeTransformParent();
    void DestroyAttachedSprites();
    void PutBaseAndFillAtBottom();
    void PutBackgroundAtBottom();
    void PutOnTop();
    void SetBaseHeartAsLastSibling();

    float selectedHeartScale = 2;

protected:
    void OnEnable() override;

private:
    std::array<Ref<Image>, 3> Images() const { return {bgHeart, baseHeart, filledHeart}; }
    Routine Blink();
    Routine PlaceImages(std::array<Vector3, 3> offsets);

    Ref<Sprite> bgHeartSprite;
    Ref<Sprite> regularHeart;
    Ref<Sprite> goldHeart;
    Ref<Sprite> emptyHeart;
    Ref<Sprite> lostHeart;
    Ref<Sprite> blink_1;
    Ref<Sprite> blink_2;
    Ref<Image> filledHeart;
    Ref<Image> baseHeart;
    Ref<Image> bgHeart;
    float currentFillAmount = -1;
    bool currentlySelected = false;
    RoutineHandle blinkRoutine;
    bool isBlinking = false;
    bool golden = false;
    float goldenGrowthSize = 2.2f;
    int goldenTimeDelay = 80;  ///< Milliseconds; not used.
    int goldenScaleTime = 40;  ///< Milliseconds of game time, each way.
    Ref<SceneObject> goldenStarsFX;
};

class MoodHeartUI : public HeartUI {};
