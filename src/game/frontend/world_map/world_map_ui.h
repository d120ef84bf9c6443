#pragma once

#include "framework/core/components/singleton.h"

namespace engine {
class Label;
class PageSnapper;
}  // namespace engine
class Level;
class Location;
class WorldMapLevelPopup;

/// The map on which the player chooses a level: a row of pages, one for each location. It stands beside its
/// scroll view and page snapper.
class WorldMap_UI : public Singleton<WorldMap_UI> {
public:
    static void Describe(Type<WorldMap_UI>& type);

    /// The level that this profile played last; empty if there is none.
    static Ref<Level> lastSelectedlevel();
    static void SetLastSelectedlevel(const Ref<Level>& level);

    /// At once; before the map has started, as soon as it does.
    void GotoPage(int page);
    /// Glides there, lets the player see it, and calls `onFinished`.
    Routine GotoPage(int page, Action<> onFinished);
    void GotoMainMenu();
    int CurrentPage() const;
    float GetHorizontalNormalizedValue() const;
    void LocalizeChapterTitles();
    /// Shows or hides the ribbon that the location's title stands on: a level card names its place itself.
    void ShowTitleBanner(bool shown);

    Ref<WorldMapLevelPopup> worldMapLevelPopup;
    Ref<WorldMapLevelPopup> worldMapChallengePopup;  ///< For any level that is no customer level.

protected:
    Routine Init() override;
    void OnLateUpdate() override;

private:
    void DisplayLocationName();
    Routine FadeTitleTo(std::string title);
    Routine FadeTitleAlpha(float alpha);

    bool useSingleTitle = false;
    Ref<Label> titleText;
    Ref<SceneObject> titleBanner;    ///< The ribbon under the title; optional.
    float titleTransitionSpeed = 1;  ///< Alpha a frame.
    std::vector<Ref<Location>> locations;
    std::vector<Ref<Label>> chapterTitles;
    Ref<Location> mainMenu;
    Ref<PageSnapper> scrollSnap;
    int wantedPage = 0;
    int displayedPage = -1;
};
