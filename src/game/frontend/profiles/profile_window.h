#pragma once

#include "framework/services/windows/popup_base_window.h"

class ProfileButton;

/// Lists a slot for each profile that the player may have, the filled ones first.
class ProfileWindow : public PopupBaseWindow {
public:
    static void Describe(Type<ProfileWindow>& type);
    /// A debug command: opens the window.
    static void SelectProfile();

    void OnClosed() override;

    CallbackList<> onDone;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnProfileDeleted(int profileIndex);
    void SortButtons();

    int profilesCount = 5;
    Ref<Transform> profilesContainers;  ///< Its first child is the first slot, and the others' template.
    std::vector<Ref<ProfileButton>> buttons;
};
