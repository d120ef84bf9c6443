/*
 * Turns the page snapper to a wanted page and, where a single title is used, fades that title over
 * to the name of the current page's location. Both ways of going to a page end in the snapper that
 * Init finds; a page asked for at once before then waits in wantedPage, and Init applies it. Late
 * in each frame the current page is compared with the one last displayed, and a change starts the
 * fade again. The last selected level is kept apart from the component, as a name in the player's
 * profile.
 */
#include "game/frontend/world_map/world_map_ui.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/localization/localization.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/levels/location.h"
#include "game/frontend/results/level_title.h"

namespace {

constexpr float kTimeToSeePage = 1.5f;  // Seconds.

PlayerData::ProfileString lastSelectedLevelName("LAST_PLAYED_LEVEL", "");

}  // namespace

void WorldMap_UI::Describe(Type<WorldMap_UI>& type) {
    type.Field("useSingleTitle", &WorldMap_UI::useSingleTitle);
    type.Field("titleText", &WorldMap_UI::titleText);
    type.Field("titleBanner", &WorldMap_UI::titleBanner);
    type.Field("titleTransitionSpeed", &WorldMap_UI::titleTransitionSpeed);
    type.Field("locations", &WorldMap_UI::locations);
    type.Field("chapterTitles", &WorldMap_UI::chapterTitles);
    type.Field("mainMenu", &WorldMap_UI::mainMenu);
    type.Field("worldMapLevelPopup", &WorldMap_UI::worldMapLevelPopup);
    type.Field("worldMapChallengePopup", &WorldMap_UI::worldMapChallengePopup);
    type.Method("GotoMainMenu", &WorldMap_UI::GotoMainMenu);
}
REGISTER_TYPE(WorldMap_UI);

Ref<Level> WorldMap_UI::lastSelectedlevel() {
    const std::string name = lastSelectedLevelName;
    // Only the name is stored, so the level has to be looked up each time, and the result is empty
    // while no manifest exists.
    return name.empty() || !LevelsManifest::Instance() ? nullptr
                                                       : LevelsManifest::Instance()->GetLevelByName(name);
}

void WorldMap_UI::SetLastSelectedlevel(const Ref<Level>& level) {
    lastSelectedLevelName.SetValue(level->Name());
}

Routine WorldMap_UI::Init() {
    scrollSnap = Find<PageSnapper>();
    // This must follow the search for the snapper: without one, GotoPage merely stores the page.
    GotoPage(wantedPage);
    LocalizeChapterTitles();
    GameEventSystem::Events().worldMapOpened.Invoke();
    return Singleton::Init();
}

void WorldMap_UI::LocalizeChapterTitles() {
    for (size_t i = 0; i < chapterTitles.size(); ++i) {
        // The index counts from 0 and the chapters from 1, so the first label gets "1".
        chapterTitles[i]->SetText(LocalizeWithNumber("GUI_WorldMap_Chapter", std::to_string(i + 1)));
    }
}

void WorldMap_UI::GotoPage(int page) {
    wantedPage = page;
    if (scrollSnap) {
        scrollSnap->ChangePage(page);
        scrollSnap->ResetPage();
    }
}

Routine WorldMap_UI::GotoPage(int page, Action<> onFinished) {
    // A button may ask before the map has started.
    co_await Until([this] { return static_cast<bool>(scrollSnap); });
    scrollSnap->ChangePage(page);
    // onFinished is reached only once the snapper reports exactly this page.
    co_await Until([&] { return CurrentPage() == page; });
    co_await Seconds(kTimeToSeePage);
    onFinished();
}

void WorldMap_UI::GotoMainMenu() {
    LevelsManifest::GotoLocation(mainMenu);
}

int WorldMap_UI::CurrentPage() const {
    return scrollSnap ? scrollSnap->CurrentPage() : 0;
}

float WorldMap_UI::GetHorizontalNormalizedValue() const {
    return Find<ScrollView>()->NormalizedPosition(0);
}

void WorldMap_UI::OnLateUpdate() {
    if (useSingleTitle) {
        DisplayLocationName();
    }
}

void WorldMap_UI::DisplayLocationName() {
    // The exchange stores the new page and yields the old one. With page 0 displayed and page 1
    // current it yields 0, which differs from 1, so the title changes. The initial -1 makes the
    // first page count as a change too.
    if (std::exchange(displayedPage, CurrentPage()) == CurrentPage()) {
        return;
    }
    std::string title;
    if (displayedPage < std::ssize(locations)) {
        // Pages index the locations directly. With three locations, page 3 gets the warning and an
        // empty title, so the old name still fades away.
        title = Localization::Localize(locations[displayedPage]->displayName);
    } else {
        LogWarning(
            "You haven't set enough locations in WorldMap_UI compared to the number of pages you need to "
            "display");
    }
    // A fade still under way would go on writing the same label's colour and work against the new
    // one.
    StopAllRoutines();
    StartRoutine(FadeTitleTo(title));
}

void WorldMap_UI::ShowTitleBanner(bool shown) {
    if (titleBanner) {
        titleBanner->SetActive(shown);
    }
}

Routine WorldMap_UI::FadeTitleTo(std::string title) {
    co_await FadeTitleAlpha(0);
    titleText->SetText(title);
    co_await FadeTitleAlpha(1);
}

Routine WorldMap_UI::FadeTitleAlpha(float alpha) {
    // Starts from the alpha the label has now, so a fade that was cut short goes on from there.
    // The exact comparison ends because clamping lands on 0 or 1, which are the only targets that
    // fit: from 1 to 0 at a speed of 0.3 the steps are 0.7, 0.4, 0.1 and 0.
    for (Color color = titleText->GetColor(); color.a != alpha;) {
        color.a = Clamp01(color.a + (alpha > color.a ? titleTransitionSpeed : -titleTransitionSpeed));
        titleText->SetColor(color);
        co_await EndOfFrame();
    }
}
