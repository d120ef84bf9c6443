#pragma once

#include "framework/core/components/qxf_component.h"

class Level;
class WorldMapDayButton_UI;

/// On the world map: asks for a rating after each listed level has unlocked, until the player has given one.
/// Those levels' buttons must send the unlock event.
class RatingEvent : public QXFComponent {
public:
    static void Describe(Type<RatingEvent>& type);
    /// A debug command.
    static void LoadPrompt();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUnlockPlayed(const Ref<WorldMapDayButton_UI>& button);
    Routine Prompt(Ref<WorldMapDayButton_UI> button);

    std::vector<Ref<Level>> level;
    bool autoOpenPlay = false;
    std::string applicationIdentifier;
};

/// The store's own review sheet, which this game does not use.
class NativeReviewRequest {
public:
    static void RequestReview() {}
};
