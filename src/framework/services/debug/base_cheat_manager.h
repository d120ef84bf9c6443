#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_info.h"

class CallBuilder;
class CheatSettings;

/// The testers' menu of debug commands. It opens with F1, F7 or a drag from the bottom right to the top left,
/// and stops the game while it is open. For other players the component stays disabled.
class BaseCheatManager : public QXFComponent {
public:
    static void Describe(Type<BaseCheatManager>& type);

    /// Whether debug tools are allowed.
    static bool CanCheat();
    /// The profile name that allows them.
    static std::string cheatProfileName();

    bool Show() const { return show; }
    /// Closing also restarts a time scale of 0, even if the menu was not open.
    void SetShow(bool value);
    /// An unknown name does nothing.
    void StartCheat(std::string_view cheatName);
    /// Runs the command, or opens the picker for its parameters.
    void Call(const std::shared_ptr<const CheatInfo>& cheatInfo);
    bool IsListeningInputs() const { return isListeningInputs; }
    void ListenInputs(bool listen);

    // Debug commands.
    static void RepeatLastCheat();
    static void ActiveCheatsForOtherProfiles() { supercheatActivated = true; }

    /// Cleared while the player is typing a text.
    static inline bool keysActive = true;

protected:
    virtual std::shared_ptr<CallBuilder> GetBuilder(std::shared_ptr<const CheatInfo> cheatInfo);
    /// Moves the menu's top left corner to its place.
    virtual Matrix4 GetGUIMatrix() const;
    virtual bool ShouldShowCategory(CheatCategory /*category*/) const { return true; }
    virtual bool ShouldShowCheat(const std::string& methodName) const {
        return !cheatsToHide.contains(methodName);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDebugGui() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnProfileSelected() { ListenInputs(CanCheat()); }
    void TakeSettings();
    void Choose(const std::shared_ptr<const CheatInfo>& cheatInfo);
    void ReadGesture();
    void ReadKeys();
    void DrawPicker();
    void DrawMenu();
    void DrawTabs();
    void DrawCommands(CheatCategory category);
    void SetMenuScale(float scale);

    static inline bool supercheatActivated = false;
    static inline std::shared_ptr<CallBuilder> lastBuilder;  ///< The last picker whose call was made.

    bool touchedDown = false;  ///< The last press began in the opening corner.
    std::vector<CheatShortcut> cheatShortcuts;
    std::set<std::string> cheatsToHide;
    Vector2 scrollPos;
    Vector2 menuItemSizeInInch;
    Vector2 unscaledItemSize;
    bool show = false;
    SavedFloat menuScale{"CheatMenuScale", 1};
    bool isListeningInputs = false;
    float beforeShowTimeScale = 1;
    std::optional<CheatCategory> currentCategory;
    Ref<CheatSettings> cheatSettings;  ///< Without it nothing is drawn.
    std::shared_ptr<CallBuilder> builder;
};
