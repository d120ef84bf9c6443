/*
 * Runs one slot of the profile menu, which either holds a profile or offers to create one. Init
 * ties the slot to an index, and the other methods look up or change PlayerData under that index.
 * Clicks on create, rename and delete open a dialog, whose answer arrives later in a callback that
 * does the work. The selection and deletion events keep each slot in step with changes made
 * through the others.
 */
#include "game/frontend/profiles/profile_button.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/frontend/profiles/player_name.h"
#include "game/frontend/profiles/shown_profile_name.h"

namespace {

constexpr int kLongestName = 10;
constexpr int kClosed = -1;
// Matches the place of the confirming label in the button lists given to the dialogs, where cancel
// is 0 and the confirming label is 1.
constexpr int kConfirm = 1;

}  // namespace

void ProfileButton::Describe(Type<ProfileButton>& type) {
    type.Field("editButton", &ProfileButton::editButton);
    type.Field("deleteButton", &ProfileButton::deleteButton);
    type.Field("selectButton", &ProfileButton::selectButton);
    type.Field("cancelButtonIndex", &ProfileButton::cancelButtonIndex);
    type.Field("profileNameText", &ProfileButton::profileNameText);
    type.Field("createNewText", &ProfileButton::createNewText);
    type.Field("currentProfileIndicator", &ProfileButton::currentProfileIndicator);
    type.Field("validColor", &ProfileButton::validColor);
    type.Field("invalidColor", &ProfileButton::invalidColor);
    type.Field("deletePlayerTitle", &ProfileButton::deletePlayerTitle).Annotate(LocalizedTextAttribute{});
    type.Field("deleteMessage", &ProfileButton::deleteMessage).Annotate(LocalizedTextAttribute{});
    type.Field("createTitle", &ProfileButton::createTitle).Annotate(LocalizedTextAttribute{});
    type.Field("renameTitle", &ProfileButton::renameTitle).Annotate(LocalizedTextAttribute{});
    type.Field("enterName", &ProfileButton::enterName).Annotate(LocalizedTextAttribute{});
    type.Field("profileBackground", &ProfileButton::profileBackground);
    type.Field("selectedSprite", &ProfileButton::selectedSprite);
    type.Field("unselectedSprite", &ProfileButton::unselectedSprite);
    type.Field("emptySprite", &ProfileButton::emptySprite);
}
REGISTER_TYPE(ProfileButton);

void ProfileButton::OnCreate() {
    editButton->onClick.AddListener({this, &ProfileButton::OnRename});
    deleteButton->onClick.AddListener({this, &ProfileButton::OnDelete});
    selectButton->onClick.AddListener({this, &ProfileButton::OnSelect});
    const auto events = GameEventSystem::Context(this);
    events->onProfileSelected.AddListener({this, &ProfileButton::ShowSelection});
    events->onProfileDeleted.AddListener({this, &ProfileButton::OnProfileDeleted});
}

// The listeners last from creation to destruction, so a slot that is merely disabled stays
// registered for changes to the profiles.
void ProfileButton::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

bool ProfileButton::HasProfile() const {
    return PlayerData::HasProfile(myProfileIndex);
}

std::string ProfileButton::ToString() const {
    return Format("{}{} {}", myProfileIndex == PlayerData::CurrentProfileIndex() ? "✔" : "", myProfileIndex,
                  Name());
}

void ProfileButton::Init(int profileIndex) {
    // Set before anything else, because ShowSelection and HasProfile read it.
    myProfileIndex = profileIndex;
    ShowSelection(PlayerData::CurrentProfileIndex());
    // The object's own name doubles as the store for the shown name: the label below takes its
    // text from it, and OnDelete puts it in its question.
    SetName(ShownProfileName(profileIndex));
    // The name is typed by the player, so any markup in it has to appear as plain characters.
    profileNameText->SetRichText(false);
    profileNameText->SetText(Name());
    profileNameText->Owner()->SetActive(!Name().empty());
}

void ProfileButton::ShowSelection(int selectedIndex) {
    const bool isSelected = selectedIndex == myProfileIndex;
    currentProfileIndicator->SetActive(isSelected);
    RefreshButtons();
    // An empty slot already got its sprite in RefreshButtons, and must not be given one of the two
    // meant for a profile.
    if (HasProfile()) {
        profileBackground->SetSprite(isSelected ? selectedSprite : unselectedSprite);
    }
}

void ProfileButton::RefreshButtons() {
    const bool hasProfile = HasProfile();
    editButton->Owner()->SetActive(hasProfile);
    // The last profile cannot be deleted from here. With two profiles both slots show the button,
    // and once one is deleted the remaining slot loses it.
    deleteButton->Owner()->SetActive(hasProfile && PlayerData::ProfilesCount() > 1);
    createNewText->Owner()->SetActive(!hasProfile);
    if (!hasProfile) {
        profileBackground->SetSprite(emptySprite);
    }
}

void ProfileButton::OnProfileDeleted(int profileIndex) {
    if (profileIndex == myProfileIndex) {
        Init(myProfileIndex);
    } else {
        // Another slot's deletion can bring the count down to one, which changes whether this slot
        // may offer its own.
        RefreshButtons();
    }
}

void ProfileButton::OnSelect() {
    if (HasProfile()) {
        PlayerData::SetCurrentProfileIndex(myProfileIndex);
    } else {
        AskForName(createTitle, "GUI_ProfileMenu_Create", &ProfileButton::Create);
    }
}

void ProfileButton::OnRename() {
    // The text is filled in only for a newly opened dialog. If one is already up, the player's
    // typing is left alone.
    if (AskForName(renameTitle, "GUI_ProfileMenu_Rename", &ProfileButton::Rename)) {
        nameProfileDialog->SetText(ShownProfileName(myProfileIndex));
    }
}

// Opens the naming dialog for both creating and renaming, with `apply` as the step that differs.
// Returns false, and opens nothing, while this slot's earlier dialog is still shown.
bool ProfileButton::AskForName(const std::string& titleKey, const std::string& confirmKey,
                               void (ProfileButton::*apply)(const std::string&)) {
    if (nameProfileDialog && nameProfileDialog->IsShown()) {
        return false;
    }
    const Ref<TextInputDialog> dialog = PopupManager::PopWindow(PopupManager::popupList()->inputPopup);
    const Action<int> onAnswer(this, [this, dialog, apply](int choice) {
        // An invalid name leaves the dialog open to be corrected. Being closed calls for nothing
        // more, while any other choice, such as cancel, goes on to the Close below.
        if (choice == kClosed || (choice == kConfirm && !IsValidName(dialog->Text()))) {
            return;
        }
        if (choice == kConfirm) {
            (this->*apply)(dialog->Text());
        }
        dialog->Close();
    });
    // Stored before the validation is attached, because Validate reaches the dialog through this
    // field, as OnRename does after the return.
    nameProfileDialog = dialog;
    dialog->Init(onAnswer, titleKey, enterName, kLongestName, {dialog->cancel, confirmKey});
    dialog->SetValidation({this, &ProfileButton::Validate});
    dialog->SetPlaceHolderText(enterName);
    return true;
}

void ProfileButton::Create(const std::string& name) {
    // The profile has to exist before Init, which draws the slot as empty or taken by looking it
    // up. Selecting it comes last, when the slot already shows its name.
    PlayerData::CreateProfile(myProfileIndex, name);
    Init(myProfileIndex);
    PlayerData::SetCurrentProfileIndex(myProfileIndex);
}

void ProfileButton::Rename(const std::string& name) {
    // Saved first, since Init reads the name back to show it.
    PlayerData::SetProfileName(myProfileIndex, name);
    Init(myProfileIndex);
}

// The same test colours the text during typing and guards the confirmation, so the two cannot
// disagree about a name.
bool ProfileButton::IsValidName(const std::string& name) const {
    return PlayerData::NameIsValid(name, myProfileIndex, buttonCount);
}

void ProfileButton::Validate(const std::string& name) {
    const bool valid = IsValidName(name);
    nameProfileDialog->SetInputTextColor(valid ? validColor : invalidColor);
    nameProfileDialog->SetButtonsInteractable(valid, {cancelButtonIndex});
}

void ProfileButton::OnDelete() {
    const Ref<BasePopupDialog> dialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    const Action<int> onAnswer(this, [this, dialog](int choice) {
        if (choice == kConfirm) {
            PlayerData::DeleteProfile(myProfileIndex);
        }
        dialog->Close();
    });
    dialog->Init(onAnswer, deletePlayerTitle, deleteMessage, {dialog->cancel, "GUI_ProfileMenu_Delete"});
    const Ref<Label> question = dialog->message->FindInChildren<Label>();
    // The question is read back after Init has set the message, and then has its placeholder
    // filled: "Delete %player%?" becomes "Delete Fox?" for a profile named Fox. Literal keeps
    // markup in the name from acting on the question.
    question->SetText(WithPlayerName(question->Text(), RichText::Literal(Name())));
}
