/*
 * Runs the debug menu: it checks whether the current profile may use it, reads the opening gesture
 * and the keys, freezes the game while the menu is open, and draws either the menu or a parameter
 * picker. A command chosen by button, shortcut or name ends up in Call, which executes it at once
 * or, if it takes parameters, stores a CallBuilder that DrawPicker then drives frame by frame.
 * Enabling loads the settings on which drawing and shortcuts depend, and disabling drops them.
 */
#include "framework/services/debug/base_cheat_manager.h"

#include "engine/core/debug_lines.h"
#include "engine/device/remote_settings.h"
#include "engine/gui/gui.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_dispatcher.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/call_builder.h"
#include "framework/services/debug/cheat_controls.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/debug/cheat_settings.h"

namespace {

constexpr float kCorner = 0.25f;  // Of the screen's width and height.
constexpr float kScaleStep = 0.05f;
constexpr float kSmallestScale = 0.25f;
constexpr Color kOpenTabTint{0, 1, 0};
constexpr std::pair<CheatCategory, std::string_view> kTabs[] = {
    {CheatCategory::Time, "Time"}, {CheatCategory::Global, "Global"}, {CheatCategory::InGame, "InGame"},
    {CheatCategory::Perf, "Perf"}, {CheatCategory::Data, "Data"},
};

/// Enlarges by as much as the current resolution is below the display's best. A window changes no resolution.
Vector2 AdaptedToScreen(Vector2 size) {
    const Vector2 best = Screen::DisplaySize();
    const Vector2 current = Screen::IsFullScreen() ? Vector2(Screen::Size()) : best;
    const bool isKnown = current.x > 0 && current.y > 0 && best.x > 0 && best.y > 0;
    // Full screen at 960x540 on a 1920x1080 display gives a factor of 2 on both axes. A size of 0
    // counts as unknown and leaves the items as they are, which also avoids a division by zero.
    return isKnown ? size * best / current : size;
}

void SetGameUiEnabled(bool enabled) {
    // Reaches the dispatchers that exist at the time of the call; one created later keeps its own
    // state.
    for (const Ref<UiDispatcher>& dispatcher : FindAllOfType<UiDispatcher>()) {
        dispatcher->SetEnabled(enabled);
    }
}

}  // namespace

void BaseCheatManager::Describe(Type<BaseCheatManager>& type) {
    AddCheat(type, CheatCategory::Global, "RepeatLastCheat", &RepeatLastCheat);
    AddCheat(type, CheatCategory::Global, "ActiveCheatsForOtherProfiles", &ActiveCheatsForOtherProfiles);
}
REGISTER_TYPE(BaseCheatManager);

bool BaseCheatManager::CanCheat() {
    // The flag is static, so once set it holds for all instances and whatever profile is selected
    // next.
    return supercheatActivated || PlayerData::CurrentProfileName() == cheatProfileName();
}

std::string BaseCheatManager::cheatProfileName() {
    const std::string ofBuild = CheatSettings::HasAsset() ? CheatSettings::Instance()->debugAccessName
                                                          : CheatSettings::kDefaultAccessName;
    // The name from the build is the fallback for when the remote settings have none.
    return RemoteSettings::GetString("cheatProfileName", ofBuild);
}

void BaseCheatManager::RepeatLastCheat() {
    // The local copy keeps the builder alive during the call, even if lastBuilder is replaced
    // meanwhile. Only commands that went through a picker are remembered; one without parameters
    // leaves the previous entry in place.
    if (const std::shared_ptr<CallBuilder> last = lastBuilder) {
        last->ExecuteAgain();
    } else {
        CheatMessages::Display("No previous cheat");
    }
}

void BaseCheatManager::OnCreate() {
    // Registered on creation and not on enable, because a disabled component must still hear of a
    // newly selected profile in order to be enabled again.
    GameEventSystem::Events().onProfileSelected.AddListener({this, &BaseCheatManager::OnProfileSelected},
                                                            this);
}

void BaseCheatManager::OnEnable() {
    if (!CanCheat()) {
        // This also disables the component, until the selection of an allowed profile calls
        // ListenInputs with true.
        ListenInputs(false);
        return;
    }
    isListeningInputs = true;
    DebugLines::SetEnabled(true);
    TakeSettings();
    // Kept apart from the scaled size, so that SetMenuScale can start from it each time.
    unscaledItemSize =
        AdaptedToScreen(cheatSettings ? cheatSettings->menuItemSizeInInch : CheatSettings::kDefaultItemSize);
    menuItemSizeInInch = unscaledItemSize * menuScale.Value();
}

void BaseCheatManager::OnDisable() {
    // Nothing could close it afterwards, and the game would stay frozen.
    if (show) {
        SetShow(false);
    }
    isListeningInputs = false;
    DebugLines::SetEnabled(false);
    cheatShortcuts.clear();
    // TakeSettings only inserts into this set, so names left here would stay hidden after the next
    // enable.
    cheatsToHide.clear();
    cheatSettings = nullptr;
}

void BaseCheatManager::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void BaseCheatManager::TakeSettings() {
    // Without the asset there are no shortcuts and no drawing, but the gesture and F1 or F7 still
    // work.
    if (!CheatSettings::HasAsset()) {
        return;
    }
    cheatSettings = CheatSettings::Instance();
    CheatSettings::Setup();
    CheatControls::SetSkin(cheatSettings->guiSkin);
    cheatShortcuts = cheatSettings->cheatShortcuts;
    for (const CheatMethodName& hidden : cheatSettings->cheatsToHide) {
        cheatsToHide.insert(hidden.Name);
    }
    for (const CheatShortcut& shortcut : cheatShortcuts) {
        // The shortcut stays in the list, and ReadKeys shows a message when its key is pressed.
        if (shortcut.cheatInfo.expired()) {
            LogWarning(
                Format("Shortcut {} {} refers to an unknown function", shortcut.name, shortcut.Label()));
        }
    }
}

void BaseCheatManager::ListenInputs(bool listen) {
    // Written before the component is enabled, so that OnEnable can set it back to false if the
    // profile is not allowed.
    isListeningInputs = listen;
    SetEnabled(listen);
}

void BaseCheatManager::SetShow(bool value) {
    // Opening is refused without permission, while closing works for every profile.
    const bool wasOpen = std::exchange(show, value && CanCheat());
    if (show) {
        // Opening a menu that is already open must not read the scale again: it would save the
        // menu's own 0, and closing would leave the game frozen. From 0.5, a first opening saves
        // 0.5, a second keeps it, and closing restores it.
        beforeShowTimeScale = wasOpen ? beforeShowTimeScale : Time::Scale();
        Time::SetScale(0);
    } else if (Time::Scale() == 0) {
        // Reached only with a scale of 0, so a speed that a command has set while the menu was
        // open survives the closing.
        Time::SetScale(beforeShowTimeScale);
    }
    // Opening and closing both drop a half-filled picker.
    builder = nullptr;
    SetGameUiEnabled(!show);
}

void BaseCheatManager::StartCheat(std::string_view cheatName) {
    if (const auto cheatInfo = CheatSettings::FindCheat(cheatName)) {
        Choose(cheatInfo);
    }
}

void BaseCheatManager::Choose(const std::shared_ptr<const CheatInfo>& cheatInfo) {
    // The menu closes before the call, because SetShow clears the builder and would discard the
    // picker that Call may open.
    if (cheatInfo->autoCloseMenu) {
        SetShow(false);
    }
    Call(cheatInfo);
}

void BaseCheatManager::Call(const std::shared_ptr<const CheatInfo>& cheatInfo) {
    if (cheatInfo->method.parameters.empty()) {
        cheatInfo->Execute();
    } else {
        builder = GetBuilder(cheatInfo);
    }
}

std::shared_ptr<CallBuilder> BaseCheatManager::GetBuilder(std::shared_ptr<const CheatInfo> cheatInfo) {
    return std::make_shared<CallBuilder>(std::move(cheatInfo));
}

void BaseCheatManager::OnUpdate() {
    if (!isListeningInputs) {
        return;
    }
    ReadGesture();
    // keysActive blocks the keys only; the gesture has been read by then.
    if (Input::AnyWentDown() && keysActive) {
        ReadKeys();
    }
}

void BaseCheatManager::ReadGesture() {
    const Vector2 point = Input::PointerPosition();
    // The y axis points up here. On a 1000x800 screen low is (250, 200) and high is (750, 600), so
    // a press at (900, 100) released at (100, 700) toggles the menu.
    const Vector2 low = Vector2(Screen::Size()) * kCorner;
    const Vector2 high = Vector2(Screen::Size()) * (1 - kCorner);
    if (Input::WentDown()) {
        // Set anew by each press, so a start in the corner counts only for the release that
        // follows it.
        touchedDown = point.x > high.x && point.y < low.y;
    }
    if (Input::WentUp() && touchedDown && point.y > high.y && point.x < low.x) {
        SetShow(!show);
    }
}

void BaseCheatManager::ReadKeys() {
    if (Input::WentDown(Key::F1) || Input::WentDown(Key::F7)) {
        SetShow(!show);
    }
    // Keys typed into an open picker must not start commands as well. F1 and F7 come before this
    // check, so they still work and drop the picker.
    if (builder) {
        return;
    }
    // A copy, because a command may disable the menu.
    for (const CheatShortcut& shortcut : std::vector(cheatShortcuts)) {
        if (!Input::WentDown(shortcut.key)) {
            continue;
        }
        // The locked pointer keeps the command alive while it runs.
        const auto cheatInfo = shortcut.cheatInfo.lock();
        if (!cheatInfo) {
            CheatMessages::Display("Cheat shortcut " + StringExtensions::InBold(EnumName(shortcut.key)) +
                                   " linked to unknown function " +
                                   StringExtensions::InColor(shortcut.name, Color{1, 0, 0, 1}));
            continue;
        }
        Choose(cheatInfo);
        // A second shortcut pressed in the same frame would replace the picker just opened. After
        // commands without parameters the loop goes on.
        if (!cheatInfo->method.parameters.empty()) {
            return;
        }
    }
}

Matrix4 BaseCheatManager::GetGUIMatrix() const {
    Matrix4 matrix(1);
    // The fourth column holds the translation. OnDebugGui reads nothing else from the matrix, so a
    // rotation or scale put in by an override has no effect there.
    matrix[3].x = cheatSettings->menuItemPosInInch.x;
    matrix[3].y = cheatSettings->menuItemPosInInch.y;
    return matrix;
}

void BaseCheatManager::OnDebugGui() {
    // GetGUIMatrix dereferences the settings, so drawing has to stop here without them.
    if (!isListeningInputs || !cheatSettings) {
        return;
    }
    // Comes before the next check, so messages appear with the menu closed too.
    CheatMessages::DrawMessages();
    if (!builder && !show) {
        return;
    }
    const Vector2 corner(GetGUIMatrix()[3]);
    const Gui::Offset offset(corner);
    const Gui::ScrollView view(Vector2(Screen::Size()) - corner, scrollPos,
                               menuItemSizeInInch.y * CheatControls::kDotsPerInch);
    if (builder) {
        DrawPicker();
    } else {
        DrawMenu();
    }
}

void BaseCheatManager::DrawPicker() {
    // The command may clear or replace the member while this picker is still in use, so a copy
    // keeps it alive.
    const std::shared_ptr<CallBuilder> picker = builder;
    if (!picker->GatherParametersForCall(menuItemSizeInInch)) {
        return;
    }
    // A picker left with Escape gets here too, and must not replace the one that RepeatLastCheat
    // uses.
    if (picker->WasCalled()) {
        lastBuilder = picker;
    }
    // The command may have opened the next picker.
    if (builder == picker) {
        builder = nullptr;
    }
}

void BaseCheatManager::DrawMenu() {
    try {
        // Puts the column of tabs and the column of commands side by side.
        const Gui::Row row;
        DrawTabs();
        if (currentCategory) {
            DrawCommands(*currentCategory);
        }
    } catch (...) {
        // Many commands and labels only work in a level, and the menu offers them anywhere.
    }
}

void BaseCheatManager::DrawTabs() {
    const Gui::Column column;
    for (const auto& [category, label] : kTabs) {
        const bool isOpen = currentCategory == category;
        const Gui::Tint tint(isOpen ? kOpenTabTint : Color::White());
        if (ShouldShowCategory(category) && CheatControls::Button(label, menuItemSizeInInch)) {
            // A click on the open tab closes it, which leaves no category and so no commands.
            currentCategory = isOpen ? std::nullopt : std::optional(category);
        }
    }
    if (CheatControls::Button(StringExtensions::InColor("Close Menu", "#cc0000"), menuItemSizeInInch)) {
        SetShow(false);
    }
    const Gui::Row row;
    // The two scale buttons share the width of one item.
    const Vector2 half(menuItemSizeInInch.x / 2, menuItemSizeInInch.y);
    if (CheatControls::Button("+", half)) {
        SetMenuScale(menuScale + kScaleStep);
    }
    if (CheatControls::Button("-", half)) {
        SetMenuScale(menuScale - kScaleStep);
    }
}

void BaseCheatManager::DrawCommands(CheatCategory category) {
    const Gui::Column column;
    for (const auto& cheatInfo : CheatSettings::CheatInfos()) {
        if (cheatInfo->category == category && ShouldShowCheat(cheatInfo->label) &&
            CheatControls::Button(cheatInfo->GetContent(), menuItemSizeInInch)) {
            Choose(cheatInfo);
            // One command per pass; the loop does not go on over a list that the command may have
            // changed.
            return;
        }
    }
}

void BaseCheatManager::SetMenuScale(float scale) {
    // The scale is saved, so a menu shrunk to nothing could never be enlarged again.
    menuScale.SetValue(std::max(scale, kSmallestScale));
    // Starts from the unscaled size, so steps do not compound: a width of 2 at scale 1.1 is 2.2,
    // whatever the scale was before. At the smallest scale, a step down to 0.2 is raised to 0.25
    // again and changes nothing.
    menuItemSizeInInch = unscaledItemSize * menuScale.Value();
}
