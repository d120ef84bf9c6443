#pragma once

#include "engine/device/preferences.h"
#include "framework/core/components/singleton.h"
#include "framework/core/time/time_scale.h"

class PopupBaseWindow;

/// Tells the player, in their language, what went wrong with the saves: one dialog for each problem, as soon
/// as no loading screen hides the game, and the game paused behind them. Locations make it before their first
/// load, so that nothing shows over the splash.
class SavesNotice : public AutoSingleton<SavesNotice> {
public:
    static void Describe(Type<SavesNotice>& type);
    /// The text key of what the player is told, and with "_Title" of the dialog's title and name.
    static std::string MessageKey(engine::Preferences::Problem problem);
    /// A dialog of it is open, or about to open.
    static bool IsShowing() { return Exists() && !Instance()->waiting.empty(); }

protected:
    void OnUpdate() override;

    /// Puts the folder of the saves in the place of each "%folder%".
    static std::string WithSavesFolder(std::string text);

private:
    void ShowNext();
    /// The dialog of `messageKey` on the pop-up stack, or none.
    static Ref<PopupBaseWindow> OpenDialog(const std::string& messageKey);
    /// In the dialog just opened for `messageKey`, if its text has a place for it.
    static void ShowWhereTheSavesAre(const std::string& messageKey);

    std::vector<engine::Preferences::Problem> waiting;  ///< The first one is being shown.
    TimeScale::Hold pause;
};
