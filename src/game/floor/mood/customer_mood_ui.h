#pragma once

#include "engine/animation/curve.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Sprite;
}  // namespace engine
class Customer;
class CustomerMood;
class HeartUI;

/// The row of hearts over a customer. It shows a gain only when the flying heart has arrived.
class CustomerMoodUI : public QXFComponent {
public:
    static void Describe(Type<CustomerMoodUI>& type);

    void InitFrom(const Ref<CustomerMoodUI>& source, const Ref<CustomerMood>& mood);
    /// Builds the hearts anew.
    void InitForCurrentMood();
    void RemoveAllHearts();
    void Reset() { RemoveAllHearts(); }
    void OnHeartArrivedOnMoodUI();
    void FadeEmptyHearts();
    void SetCheckoutHeartsVisibility();
    /// Hides the next heart to pay: a tutorial's mood tells its own bar, as its event names no customer.
    void OnTutorialHeartPoppedToScore();
    bool HasHeartTemplate() const { return static_cast<bool>(heartUITemplate); }

    /// In world units from the bar's middle: the next heart to pay, the next to fill, and the last full one.
    Vector3 FirstHeartPosition() const;
    Vector3 NextHeartPosition() const;
    Vector3 SelectedHeartPosition() const;

    Ref<Canvas> parentCanvas;
    Ref<Transform> heartsParent;
    Ref<Transform> moodUIAnchor;

protected:
    Routine Init() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Subscribe();
    void CreateHearts();
    /// Empty if there are none; the index is bounded to those there are.
    Ref<HeartUI> HeartAt(int index) const;
    Vector3 PositionOfHeart(int index) const;
    bool IsMine(const Ref<Customer>& customer) const;
    /// Returns whether a selection changed.
    bool FillHearts();
    void FillCurrentHeart(HeartUI& heart) const;
    void UpdatePositions();
    void UpdateSortingOrder();
    void ShowGlowOnCurrentHeart(const Ref<Customer>& customer, const Ref<Sprite>& sprite);
    Routine Glow();
    Routine ShowCanvas();
    Routine SetHeartsToGolden();

    void OnCustomerCheckout(const Ref<Customer>& customer);
    void OnCustomerHeartPoppedToScore(const Ref<Customer>& customer);
    void OnMoodDecreased(const Ref<Customer>& customer);
    void OnQuickSomethingExpired(const Ref<Customer>& customer);

    Ref<CustomerMood> customerMood;
    std::vector<Ref<HeartUI>> hearts;
    Ref<Transform> heartUITemplate;
    Ref<Transform> extraHeartUITemplate;
    Ref<Transform> glowVFXTemplate;
    Ref<Sprite> moodIncreaseGlowSprite;
    Ref<Sprite> moodDecreaseGlowSprite;
    Curve spacingForHearts;  ///< A factor, by the number of hearts.
    Vector3 AnchorOffset;    ///< Its z is added anew every frame, so it stays 0.
    Ref<SceneObject> glowObject;
    int checkedoutHearts = 0;
    int currentNbFullHearts = 0;
    int lostHearts = 0;  ///< Counted from the right.
};

/// Fades all mood bars out during a mission.
class MoodBarManager : public QXFComponent {
public:
    static void Describe(Type<MoodBarManager>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(float alpha);

    float fadeDuration = 0.5f;  ///< Unscaled seconds.
    Ref<CanvasGroup> canvasGroup;
};
