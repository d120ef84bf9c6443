/*
 * Registers the fields of the balloon settings, lists the names of pointers and extra balloons,
 * and replaces templates at run time. The name lists are static and have no asset of their own, so
 * they read the one that the manager holds. `SetOverrideFor` changes its asset in place, so
 * whoever shares that asset gets the new template; `BalloonOverrider` relies on this and later
 * restores the fields directly.
 */
#include "game/characters/balloons/balloon_parameters.h"

#include "engine/data/describe.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/balloons/service_balloon.h"
#include "game/characters/balloons/station_balloon.h"

namespace {

// Works for any record with an accessible `name`. Order and duplicates are kept, so a name's index
// is also its record's index.
template <class Record>
std::vector<std::string> NamesOf(const std::vector<Record>& records) {
    std::vector<std::string> names;
    std::ranges::transform(records, std::back_inserter(names), &Record::name);
    return names;
}

}  // namespace

void BalloonPointer::Describe(Type<BalloonPointer>& type) {
    type.Field("name", &BalloonPointer::name);
    type.Field("centerSprite", &BalloonPointer::centerSprite);
    type.Field("leftSprite", &BalloonPointer::leftSprite);
    type.Field("rightSprite", &BalloonPointer::rightSprite);
    type.Field("spriteHeight", &BalloonPointer::spriteHeight);
}
REGISTER_TYPE(BalloonPointer);

void BalloonParameters::ExtraDialogBalloonDescription::Describe(Type<ExtraDialogBalloonDescription>& type) {
    type.Field("name", &ExtraDialogBalloonDescription::name);
    // The names differ because `template` is a C++ keyword and cannot name a member.
    type.Field("template", &ExtraDialogBalloonDescription::balloonTemplate);
}
REGISTER_TYPE(BalloonParameters::ExtraDialogBalloonDescription);

void BalloonParameters::Describe(Type<BalloonParameters>& type) {
    type.Field("pointers", &BalloonParameters::pointers);
    type.Field("maxWidth", &BalloonParameters::maxWidth);
    type.Field("minMaxCenterPointerOffset", &BalloonParameters::minMaxCenterPointerOffset);
    type.Field("compoundBalloonTemplate", &BalloonParameters::compoundBalloonTemplate);
    type.Field("dialogBalloonTemplate", &BalloonParameters::dialogBalloonTemplate);
    type.Field("serviceBalloonTemplate", &BalloonParameters::serviceBalloonTemplate);
    type.Field("stationBalloonTemplate", &BalloonParameters::stationBalloonTemplate);
    type.Field("objectiveBallonTemplate", &BalloonParameters::objectiveBallonTemplate);
    type.Field("objectiveBallonWithFillTemplate", &BalloonParameters::objectiveBallonWithFillTemplate);
    type.Field("extraDialogBalloons", &BalloonParameters::extraDialogBalloons);
}
REGISTER_TYPE(BalloonParameters);

std::vector<std::string> BalloonParameters::AllPointersName() {
    return NamesOf(BalloonManager::Instance()->Parameters()->pointers);
}

std::vector<std::string> BalloonParameters::AllExtraBalloonsName() {
    return NamesOf(BalloonManager::Instance()->Parameters()->extraDialogBalloons);
}

void BalloonParameters::SetOverrideFor(const Ref<Balloon>& balloonTemplate) {
    // A null template gives a null kind, which matches neither branch.
    const TypeInfo* kind = balloonTemplate ? &balloonTemplate->GetType() : nullptr;
    // Compares the exact run-time type: an object of a class derived from `ServiceBalloon` has a
    // type record of its own and is passed over, although a cast to `ServiceBalloon` would be
    // possible.
    if (kind == &TypeOf<ServiceBalloon>()) {
        serviceBalloonTemplate = balloonTemplate.As<ServiceBalloon>();
    } else if (kind == &TypeOf<StationBalloon>()) {
        stationBalloonTemplate = balloonTemplate.As<StationBalloon>();
    }
}
