#pragma once

#include "framework/core/math/min_max_range.h"

namespace engine {
class Sprite;
}

class Balloon;
class CompoundBalloon;
class DialogBalloon;
class ObjectiveBallon;
class ServiceBalloon;
class StationBalloon;

/// A style of tail for dialog balloons.
class BalloonPointer {
public:
    static void Describe(Type<BalloonPointer>& type);

    std::string name;
    Ref<Sprite> centerSprite;
    Ref<Sprite> leftSprite;
    Ref<Sprite> rightSprite;
    float spriteHeight = 0;  ///< Canvas units from its tip to the bubble.
};

/// The templates and measures of all balloons.
class BalloonParameters : public Asset {
public:
    using BalloonPointer = ::BalloonPointer;

    /// A kind of dialog balloon that cinematics choose by its place in the list.
    struct ExtraDialogBalloonDescription {
        static void Describe(Type<ExtraDialogBalloonDescription>& type);

        std::string name;
        Ref<DialogBalloon> balloonTemplate;  ///< "template" in content.
    };

    static constexpr std::string_view kPath = "Parameters/BalloonParameters";

    static void Describe(Type<BalloonParameters>& type);
    /// Of the manager's parameters, for tools.
    static std::vector<std::string> AllPointersName();
    static std::vector<std::string> AllExtraBalloonsName();

    /// Only a plain `ServiceBalloon` or `StationBalloon` replaces anything.
    void SetOverrideFor(const Ref<Balloon>& balloonTemplate);

    std::vector<BalloonPointer> pointers;
    float maxWidth = 300;                   ///< Canvas units, of a dialog's text.
    MinMaxRange minMaxCenterPointerOffset;  ///< The bubble offsets that keep the centre sprite.
    Ref<CompoundBalloon> compoundBalloonTemplate;
    Ref<DialogBalloon> dialogBalloonTemplate;
    Ref<ServiceBalloon> serviceBalloonTemplate;
    Ref<StationBalloon> stationBalloonTemplate;
    Ref<ObjectiveBallon> objectiveBallonTemplate;
    Ref<ObjectiveBallon> objectiveBallonWithFillTemplate;
    std::vector<ExtraDialogBalloonDescription> extraDialogBalloons;
};
