/*
 * Swaps the shared service and station templates for a location's own, and puts the former ones
 * back on destruction. `OnEnable` keeps the former templates, then writes the overrides into the
 * parameters asset; `OnDestroy` writes the kept ones back. Disabling alone restores nothing.
 */
#include "game/characters/balloons/balloon_overrider.h"

#include "engine/data/describe.h"
#include "game/characters/balloons/service_balloon.h"
#include "game/characters/balloons/station_balloon.h"

void BalloonOverrider::Describe(Type<BalloonOverrider>& type) {
    type.Field("overridedServiceBalloon", &BalloonOverrider::overridedServiceBalloon);
    type.Field("overridedStationBalloon", &BalloonOverrider::overridedStationBalloon);
    type.Field("_parameters", &BalloonOverrider::_parameters);
}
REGISTER_TYPE(BalloonOverrider);

void BalloonDebugger::Describe(Type<BalloonDebugger>& type) {
    type.Field("balloonAnchor", &BalloonDebugger::balloonAnchor);
    type.Field("targetCharacter", &BalloonDebugger::targetCharacter);
    type.Field("debugService", &BalloonDebugger::debugService);
    type.Field("debugStation", &BalloonDebugger::debugStation);
}
REGISTER_TYPE(BalloonDebugger);

void BalloonOverrider::OnEnable() {
    if (!_parameters) {
        _parameters = Assets::Load<BalloonParameters>(BalloonParameters::kPath);
    }
    // Kept at the first enabling only: at a second one the parameters already hold the overrides,
    // which would then be taken for the defaults.
    if (!remembered) {
        defaultServiceBalloon = _parameters->serviceBalloonTemplate;
        defaultStationBalloon = _parameters->stationBalloonTemplate;
        remembered = true;
    }
    // An unset override changes nothing, so a location may replace just one of the two.
    _parameters->SetOverrideFor(overridedServiceBalloon);
    _parameters->SetOverrideFor(overridedStationBalloon);
}

void BalloonOverrider::OnDestroy() {
    // Without an earlier `OnEnable` nothing was kept, and writing back would empty both templates.
    if (remembered) {
        _parameters->serviceBalloonTemplate = defaultServiceBalloon;
        _parameters->stationBalloonTemplate = defaultStationBalloon;
    }
}
