#pragma once

#include "game/characters/balloons/balloon.h"

namespace engine {
class Image;
}

class Customer;
class Service;

/// Shows the service that a customer wants, and the time left for serving it quickly.
class ServiceBalloon : public Balloon {
public:
    static void Describe(Type<ServiceBalloon>& type);

    bool HideInMissions() const override { return true; }
    void ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) override;

    void InitWithService(Ref<Service> wanted, int servicesCount);
    /// Counts down afresh from now, in milliseconds of level time. One that is empty stays so.
    Ref<ServiceBalloon> OverrideEndTime(int newDuration);
    /// With a list, only if its service is on it. No sprite brings back the service's own.
    void ReplaceWithFakeService(Ref<Sprite> sprite,
                                const std::vector<Ref<Service>>* unavailableServices = nullptr);
    void SetFillerColor(Color color);
    void DisplayMistake();

    void OnClic();
    void OnPointerEnter();
    void OnPointerExit();

    Ref<Customer> customer;
    Ref<Service> service;
    CallbackList<> onFillEmpty;

protected:
    void OnUpdate() override;

private:
    Routine ErrorBlink();

    Ref<Image> serviceImage;
    Ref<Image> balloonImage;
    Ref<Sprite> specialBalloonSprite;
    Ref<Image> quickServiceFiller;
    Ref<Image> errorImage;
    Ref<SceneObject> twoServices;
    Ref<SceneObject> threeOrMoreServices;
    int serviceStartTime = 0;  ///< Milliseconds of level time, like the next two.
    int serviceEndTime = 0;
    float fillDuration = 0;
    bool fillIsEmpty = false;
    RoutineHandle coErrorBlink;
};
