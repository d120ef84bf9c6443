#pragma once

#include "engine/animation/curve.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
}  // namespace engine
class Level;

/// A button that calls the next customer early, fed by a gauge that fills on the level clock.
class CreateCustomer_UI : public QXFComponent {
public:
    /// The pictures of the gauge for one number of charges.
    struct FillingGauge {
        static void Describe(Type<FillingGauge>& type);

        Ref<SceneObject> group;
        Ref<Image> fillImage;          ///< The charges held.
        Ref<Image> fillGhost;          ///< Follows the gauge continuously.
        Ref<Image> fillAdditive;       ///< Flashes at a new charge.
        std::vector<float> stepFills;  ///< The fill at which 0, 1, 2... charges are held.
    };

    /// What a widget that replaces this one in mid-shift must know.
    struct ShiftState {
        float fill = 0;
        int currentChargeCount = 0;
        int currentWaitingCustomerCount = 0;
        bool lastCustomerSpawned = false;
    };

    static void Describe(Type<CreateCustomer_UI>& type);

    void OnClicked();
    bool CanCall() const;
    void SetMaximumChargesNumber(int count);
    void SanityCheck() override;

    const ShiftState& State() const { return shift; }
    void Resume(const Ref<Level>& level, const ShiftState& state);

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    using QXFComponent::Init;
    void Init(const Ref<Level>& level);
    void SetFill(float value);
    void FillUp();
    void AddCharge();
    void SpendCharge();
    void EnableButton(bool enable);
    Routine WaitForDelay();
    void OnStationCountChange(int count);
    void OnMissionStarted();
    void OnMissionFinished();
    void OnLastCustomerSpawned();
    void FadeTo(float alpha) const;
    Ref<Button> button() const;
    Ref<Animator> animator() const;

    std::vector<FillingGauge> fillingGauges;  ///< For 1, 2, 3... charges.
    FillingGauge currentGauge;
    Ref<Sprite> enabledSprite;
    Ref<Sprite> disabledSprite;
    Ref<Image> buttonImage;
    std::vector<float> fillSpeed;  ///< For each gauge, in percent a second of level time.
    float cooldownDelay = 0.5f;    ///< Seconds.
    Curve addingChargeCurve;
    Curve additivePulseCurve;
    float missionFadeDuration = 0.5f;  ///< Seconds.
    ShiftState shift;
    float maxFill = 1;
    bool hasInit = false;
    bool locked = false;
    bool buttonEnabled = false;
    bool waitForDelay = false;
    int maxCustomerInWaitingRoom = 0;
    bool missionState = false;  ///< Whether the button could be used when the mission began.
    int chargeCount = 3;
};
