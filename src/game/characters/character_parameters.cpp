/*
 * Registers the assets that tune a figure's face, body and voice, tying each field to the name it
 * is described by.
 */
#include "game/characters/character_parameters.h"

#include "engine/data/describe.h"

void CharacterParameters::Describe(Type<CharacterParameters>& type) {
    type.Field("facialExpressionBlendDuration", &CharacterParameters::facialExpressionBlendDuration);
    type.Field("eyeBlinkFrequency", &CharacterParameters::eyeBlinkFrequency);
    type.Field("eyeBlinkDuration", &CharacterParameters::eyeBlinkDuration);
    // `EyeBlink` gives the rest, 1 minus this, to opening, so it belongs between 0 and 1.
    type.Field("eyeClosingPercentage", &CharacterParameters::eyeClosingPercentage);
    // The blink and mouth indices are checked against the head's blend shape count: too high a
    // blink index logs an error, while too high a mouth index just leaves the mouth still.
    type.Field("blinkRightIndex", &CharacterParameters::blinkRightIndex);
    type.Field("blinkLeftIndex", &CharacterParameters::blinkLeftIndex);
    type.Field("mouthOpenAnimationCurve", &CharacterParameters::mouthOpenAnimationCurve);
    type.Field("mouthMouvementSpeed", &CharacterParameters::mouthMouvementSpeed);
    type.Field("mouthOpenIndex", &CharacterParameters::mouthOpenIndex);
}
REGISTER_TYPE(CharacterParameters);

void CharacterBodyType::Describe(Type<CharacterBodyType>& type) {
    type.Field("animationController", &CharacterBodyType::animationController);
}
REGISTER_TYPE(CharacterBodyType);

void CharacterVoicePack::Describe(Type<CharacterVoicePack>& type) {
    type.Field("customerSelected", &CharacterVoicePack::customerSelected);
    type.Field("sendCustomerToStation", &CharacterVoicePack::sendCustomerToStation);
}
REGISTER_TYPE(CharacterVoicePack);
