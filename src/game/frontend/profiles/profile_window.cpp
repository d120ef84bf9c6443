/*
 * Builds the row of profile slots and keeps it in order as profiles come and go. OnCreate makes
 * the buttons from one template and then listens for the deleted and selected events. Both
 * handlers end in SortButtons, which reorders the same buttons and creates none. OnDestroy drops
 * the listeners.
 */
#include "game/frontend/profiles/profile_window.h"

#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/frontend/profiles/profile_button.h"

namespace {

/// Each has a button of its own.
constexpr int kMostProfiles = 10;

}  // namespace

void ProfileWindow::Describe(Type<ProfileWindow>& type) {
    type.Field("profilesCount", &ProfileWindow::profilesCount).Annotate(CountBound{.most = kMostProfiles});
    type.Field("profilesContainers", &ProfileWindow::profilesContainers);
    AddCheat(type, CheatCategory::Data, "SelectProfile", &SelectProfile);
}
REGISTER_TYPE(ProfileWindow);

void ProfileWindow::SelectProfile() {
    PopupManager::PopWindow<ProfileWindow>(PopupManager::popupList()->profileWindow);
}

void ProfileWindow::OnCreate() {
    PopupBaseWindow::OnCreate();
    const Ref<ProfileButton> first = profilesContainers->Child(0)->Find<ProfileButton>();
    // Index 0 reuses the template already in the container and later indices are copies of it, so
    // the container needs a first child that holds a ProfileButton.
    for (int index = 0; index < profilesCount; ++index) {
        buttons.emplace_back(index == 0 ? first : Instantiate(first, profilesContainers))->Init(index);
    }
    SortButtons();
    const auto events = GameEventSystem::Context(this);
    events->onProfileDeleted.AddListener({this, &ProfileWindow::OnProfileDeleted});
    events->onProfileSelected.AddListener({this, &ProfileWindow::SortButtons});
}

void ProfileWindow::OnDestroy() {
    PopupBaseWindow::OnDestroy();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ProfileWindow::OnClosed() {
    PopupBaseWindow::OnClosed();
    onDone.Invoke();
}

void ProfileWindow::OnProfileDeleted(int profileIndex) {
    // Acts only if the deleted profile was the current one, and stops once the current index
    // differs. With 0 deleted, 1 free and 2 named, 2 becomes current. If no name is left, the
    // index stays.
    for (int index = 0; index < profilesCount && profileIndex == PlayerData::CurrentProfileIndex(); ++index) {
        if (!PlayerData::GetProfileName(index).empty()) {
            PlayerData::SetCurrentProfileIndex(index);
        }
    }
    SortButtons();
}

void ProfileWindow::SortButtons() {
    // False sorts before true, so filled slots lead, each group by index: with 0 and 2 filled of
    // five, the order is 0, 2, 1, 3, 4.
    std::ranges::sort(buttons, {}, [](const Ref<ProfileButton>& button) {
        return std::pair(!button->HasProfile(), button->ProfileIndex());
    });
    for (int position = 0; position < std::ssize(buttons); ++position) {
        buttons[position]->GetTransform()->SetSiblingIndex(position);
    }
}
