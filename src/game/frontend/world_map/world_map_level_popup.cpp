/*
 * Fills the card for one level and starts that level from it. InitWithLevel sets the score bar and
 * badges from the level and its saved result, then leaves title and picture to the virtual
 * InitInfos, which WorldMapInterrogationPopup replaces with a lookup by level number. The map's
 * title banner is hidden while the card is filled, and both closing and destruction bring it back.
 * Play marks the card as leaving the map before it closes, and that mark silences the closing
 * sound.
 */
#include "game/frontend/world_map/world_map_level_popup.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/services/localization/localization.h"
#include "game/flow/boot/config.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/levels/location.h"
#include "game/frontend/pieces/tap_caption.h"
#include "game/frontend/results/goal_diamond.h"
#include "game/frontend/results/level_title.h"
#include "game/frontend/results/score_bar_ui.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "game/frontend/world_map/world_map_ui.h"
#include "platform/sdk/quorvane_sdk.h"

namespace {

/// The entry whose `field` is `key`, or an empty one.
template <class Entry, class Key>
Entry EntryFor(const std::vector<Entry>& entries, Key Entry::* field, const Key& key) {
    // The first match wins if a key occurs twice. With no match the caller gets a default entry,
    // so its sprite is an empty reference and its text an empty string.
    const auto found = std::ranges::find(entries, key, field);
    return found == entries.end() ? Entry() : *found;
}

}  // namespace

void WorldMapLevelPopup::SpriteForLocation::Describe(Type<SpriteForLocation>& type) {
    type.Field("sprite", &SpriteForLocation::sprite);
    type.Field("locationName", &SpriteForLocation::locationName);
}
REGISTER_TYPE(WorldMapLevelPopup::SpriteForLocation);

void WorldMapLevelPopup::Describe(Type<WorldMapLevelPopup>& type) {
    type.Field("foundMouse", &WorldMapLevelPopup::foundMouse);
    type.Field("challengeCompleted", &WorldMapLevelPopup::challengeCompleted);
    type.Field("objectiveSlot", &WorldMapLevelPopup::objectiveSlot);
    type.Field("badgeSlots", &WorldMapLevelPopup::badgeSlots);
    type.Field("levelNumberText", &WorldMapLevelPopup::levelNumberText);
    type.Field("levelTitleText", &WorldMapLevelPopup::levelTitleText);
    type.Field("objectiveDescriptionText", &WorldMapLevelPopup::objectiveDescriptionText);
    type.Field("scoreBar", &WorldMapLevelPopup::scoreBar);
    type.Field("bestScore", &WorldMapLevelPopup::bestScore);
    type.Field("locationImage", &WorldMapLevelPopup::locationImage);
    type.Field("spriteForLocations", &WorldMapLevelPopup::spriteForLocations);
    type.Field("spriteForChallenges", &WorldMapLevelPopup::spriteForChallenges);
    type.Method("OnPlayButtonPressed", &WorldMapLevelPopup::OnPlayButtonPressed);
}
REGISTER_TYPE(WorldMapLevelPopup);

// Adds nothing of its own: the card of a challenge differs through the IsChallenge branches of
// WorldMapLevelPopup.
REGISTER_TYPE(WorldMapChallengePopup);

void WorldMapLevelPopup::InitWithLevel(const Ref<Level>& shown, const std::optional<LevelResult>& result,
                                       bool /*isLocked*/) {
    // Clears the mark left by Play, so that a card filled again has its closing sound.
    leavingWorldMap = false;
    level = shown;
    SetName("Level " + level->Name() + " popup");
    // The bar is filled only for a CustomerLevel; for another kind of level it is left as it was.
    if (level.As<CustomerLevel>()) {
        scoreBar->InitWithLevel(level);
        scoreBar->SetForResult(result);
    }
    // The result is tested before it is read, because a level never played passes an empty one;
    // the badge is then hidden.
    if (foundMouse && !level->IsChallenge()) {
        foundMouse->SetActive(result && result->mouseFound);
    }
    if (challengeCompleted && !level->IsChallenge()) {
        // Lights only if the goal was met and is one that wins a diamond. A met goal that wins
        // none leaves the badge dark.
        challengeCompleted->SetActive(result && result->objectiveCompleted && GoalWinsADiamond(level));
    }
    if (objectiveSlot && !level->IsChallenge()) {
        objectiveSlot->SetActive(GoalWinsADiamond(level));
    }
    // Set for both kinds of level, so a card reused after a challenge gets its slots back.
    if (badgeSlots) {
        badgeSlots->SetActive(!level->IsChallenge());
    }
    // A day never played has no best score: a gold 0 would read as one.
    if (bestScore) {
        bestScore->SetActive(result.has_value());
    }
    // The card's own ribbon and title name the day and its place, where the map's ribbon stands above it.
    if (WorldMap_UI::Exists()) {
        WorldMap_UI::Instance()->ShowTitleBanner(false);
    }
    InitInfos(level);
    // Runs on after this method returns and watches for preventPopups as long as the card is
    // there.
    StartRoutine(SuicideIfForbidden());
}

// Reads the location before it looks at the kind of level, so a challenge needs one too.
void WorldMapLevelPopup::InitInfos(const Ref<Level>& shown) {
    const Ref<Location> location = shown->location();
    levelTitleText->SetText(Localization::Localize(location->displayName));
    // A challenge replays an earlier day under that day's number: its card bears its own name and picture,
    // so that it does not read as that day again.
    if (shown->IsChallenge()) {
        levelNumberText->SetText(Localization::Localize(shown->displayName));
        locationImage->SetOverrideSprite(
            EntryFor(spriteForChallenges, &SpriteForLocation::locationName, shown->Name()).sprite);
    } else {
        levelNumberText->SetText(LevelTitle(shown->levelNumber));
        locationImage->SetOverrideSprite(
            EntryFor(spriteForLocations, &SpriteForLocation::locationName, location->Name()).sprite);
    }
    if (objectiveDescriptionText) {
        objectiveDescriptionText->SetText(Localization::Localize(shown->Description()));
    }
}

// Even if preventPopups is already set, the card lasts until the next frame. It is destroyed
// without a call to Close, so the banner's return then rests on OnDestroy.
Routine WorldMapLevelPopup::SuicideIfForbidden() {
    co_await NextFrame();
    co_await Until([] { return static_cast<bool>(WorldMapDayButton_UI::preventPopups); });
    Destroy(Owner());
}

void WorldMapLevelPopup::OnPlayButtonPressed() {
    if (!level) {
        return;
    }
    // Must come before Close, as PlayOnClosedSFX reads it.
    leavingWorldMap = true;
    if (!VRAX::Config::Instance()->disableSDKs) {
        // Level number 7 is reported as "7_regular".
        QuorvaneSDK::run(qvsdk::Checkpoint::levelStart(Format("{}_regular", level->levelNumber)), {});
    }
    LevelsManifest::StartLevel(level);
    Close();
}

// The banner returns as soon as closing begins; OnDestroy repeats the call for a card that goes
// without being closed. The Exists test lets the card work where there is no map.
void WorldMapLevelPopup::OnClosing() {
    PopupBaseWindow::OnClosing();
    if (WorldMap_UI::Exists()) {
        WorldMap_UI::Instance()->ShowTitleBanner(true);
    }
}

void WorldMapLevelPopup::OnDestroy() {
    if (WorldMap_UI::Exists()) {
        WorldMap_UI::Instance()->ShowTitleBanner(true);
    }
    PopupBaseWindow::OnDestroy();
}

void WorldMapLevelPopup::PlayOnClosedSFX() {
    if (!leavingWorldMap) {
        PopupBaseWindow::PlayOnClosedSFX();
    }
}

void WorldMapInterrogationPopup::SpriteForLevelNumber::Describe(Type<SpriteForLevelNumber>& type) {
    type.Field("levelNumber", &SpriteForLevelNumber::levelNumber);
    type.Field("sprite", &SpriteForLevelNumber::sprite);
    type.Field("locationName", &SpriteForLevelNumber::locationName).Annotate(LocalizedTextAttribute{});
}
REGISTER_TYPE(WorldMapInterrogationPopup::SpriteForLevelNumber);

void WorldMapInterrogationPopup::Describe(Type<WorldMapInterrogationPopup>& type) {
    type.Field("spriteForLevelNumbers", &WorldMapInterrogationPopup::spriteForLevelNumbers);
}
REGISTER_TYPE(WorldMapInterrogationPopup);

// Neither the location nor the kind of level matters here, and the objective's text is not set.
// For a number with no entry the title key and picture are empty, while the number itself is still
// shown.
void WorldMapInterrogationPopup::InitInfos(const Ref<Level>& shown) {
    const auto entry =
        EntryFor(spriteForLevelNumbers, &SpriteForLevelNumber::levelNumber, shown->levelNumber);
    levelTitleText->SetText(Localization::Localize(entry.locationName));
    levelNumberText->SetText(LevelTitle(shown->levelNumber));
    locationImage->SetSprite(entry.sprite);
}
