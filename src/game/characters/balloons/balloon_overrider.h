#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/characters/balloons/balloon_parameters.h"

class Character;
class Service;
class StationParameters;

/// Gives a location service and station balloons of its own, from when it is enabled until it is destroyed.
class BalloonOverrider : public QXFComponent {
public:
    static void Describe(Type<BalloonOverrider>& type);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<ServiceBalloon> overridedServiceBalloon;
    Ref<StationBalloon> overridedStationBalloon;
    Ref<BalloonParameters> _parameters;
    bool remembered = false;
    Ref<ServiceBalloon> defaultServiceBalloon;
    Ref<StationBalloon> defaultStationBalloon;
};

/// Settings for previewing balloons in a tool. It does nothing in the game.
class BalloonDebugger : public Component {
public:
    static void Describe(Type<BalloonDebugger>& type);

private:
    Ref<Transform> balloonAnchor;
    Ref<Character> targetCharacter;
    Ref<Service> debugService;
    Ref<StationParameters> debugStation;
};
