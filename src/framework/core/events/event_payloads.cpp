/*
 * Registers the payload enumerations' value names and writes a reward as type, message and value.
 */
#include "framework/core/events/event_payloads.h"

#include "engine/data/describe.h"

REGISTER_ENUM(eCurrency, diamond, coin);
REGISTER_ENUM(eCinematicToPlay, intro, outro, tellstory, none);
REGISTER_ENUM(RewardType, Score);

std::string GenericReward::ToString() const {
    return Format("{} {} {}", EnumName(type), message, value);
}
