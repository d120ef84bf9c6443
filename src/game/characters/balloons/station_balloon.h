/*
 * Declares the balloon for a wanted station, whose two pointer handlers share one private method
 * so that they pick their target by the same rule.
 */
#pragma once

#include "game/characters/balloons/balloon.h"

namespace engine {
class Image;
}

class Customer;
class StationParameters;

/// Shows the kind of station that a customer wants to be sent to.
class StationBalloon : public Balloon {
public:
    static void Describe(Type<StationBalloon>& type);

    bool HideInMissions() const override { return true; }
    void ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) override;
    void InitWithStationParameters(const Ref<StationParameters>& parameters);

    // Returns a reference to the member itself, so copy it to keep the image beyond the balloon's
    // life.
    const Ref<Image>& StationImage() const { return stationImage; }
    void OnClic();
    void OnPointerEnter() { Hover(true); }
    void OnPointerExit() { Hover(false); }

    Ref<Customer> customer;

private:
    void Hover(bool entering);

    Ref<Image> stationImage;
};
