#pragma once

#include "engine/tween/tween.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class Level;
class VRAXGenericButton;

/// The button that calls the next customer early. It slides out of reach while too many are waiting.
class CallCustomer_UI : public QXFComponent {
public:
    /// What a widget that replaces this one in mid-shift must know.
    struct ShiftState {
        int nextCallTime = 0;  ///< Milliseconds of level time.
        int currentWaitingCustomerCount = 0;
        bool lastCustomerSpawned = false;
    };

    static void Describe(Type<CallCustomer_UI>& type);

    void OnCallClientClicked();
    bool Folded() const { return folded; }
    /// On its way in or out.
    bool Sliding() const { return slide.IsRunning(); }
    void SetFolded(bool value);
    /// For laying it out: these keep the button's present place.
    void SetFoldedPosition();
    void SetUnfoldedPosition();

    const ShiftState& State() const { return shift; }
    void Resume(const Ref<Level>& level, const ShiftState& state);

    /// A debug command.
    static void CallNextClientCheat();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShiftStart(Ref<Level> level);
    void OnStationCountChange(int count);
    void OnLastCustomerSpawned();
    void SlideTo(Vector3 position) const;
    /// Where the button stands in this widget, wherever it has been lifted to.
    Vector3 BellPlace() const;
    void PlaceBell(Vector3 place);
    /// False during the cooldown.
    bool TryCall();

    Ref<Button> callButton;
    Ref<Image> customerImage;
    Vector3 foldedPosition;
    Vector3 unfoldedPosition;
    bool folded = false;
    float foldDuration = 0.5f;  ///< Seconds.
    int cooldown = 750;         ///< Milliseconds of level time.
    Vector3 missionDeltaPos{2, 0, 0};
    int maxCustomerInWaitingRoom = 0;
    ShiftState shift;
    bool canCallNextCustomer = false;
    Ref<VRAXGenericButton> gbutton;
    Vector3 basePosition;
    Vector3 bellPlace;
    Tween slide;
};
