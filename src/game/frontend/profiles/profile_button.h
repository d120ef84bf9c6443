#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine
class TextInputDialog;

/// One slot of the profile window. An empty one creates a profile; a filled one selects, renames or deletes
/// its own. Its object bears the profile's name.
class ProfileButton : public QXFComponent {
public:
    static void Describe(Type<ProfileButton>& type);

    void Init(int profileIndex);
    int ProfileIndex() const { return myProfileIndex; }
    bool HasProfile() const;
    std::string ToString() const;

protected:
    using QXFComponent::Init;
    void OnCreate() override;
    void OnEnable() override { ++buttonCount; }
    void OnDisable() override { --buttonCount; }
    void OnDestroy() override;

private:
    void ShowSelection(int selectedIndex);
    void RefreshButtons();
    void OnProfileDeleted(int profileIndex);

    void OnSelect();
    void OnRename();
    void OnDelete();
    /// False if a name is being asked for already.
    bool AskForName(const std::string& titleKey, const std::string& confirmKey,
                    void (ProfileButton::*apply)(const std::string&));
    void Create(const std::string& name);
    void Rename(const std::string& name);
    void Validate(const std::string& name);
    bool IsValidName(const std::string& name) const;

    static inline int buttonCount = 0;  ///< Of the enabled slots.

    Ref<Button> editButton;
    Ref<Button> deleteButton;
    Ref<Button> selectButton;
    int cancelButtonIndex = 1;  ///< In spite of its name, the choice that confirms.
    Ref<Label> profileNameText;
    Ref<Label> createNewText;
    Ref<SceneObject> currentProfileIndicator;
    Color validColor = Color::White();
    Color invalidColor{1, 0, 0, 1};
    std::string deletePlayerTitle = "GUI_ProfileMenu_DeleteName";
    std::string deleteMessage = "GUI_ProfileMenu_Sure";
    std::string createTitle = "GUI_ProfileMenu_CreateNewProfile";
    std::string renameTitle = "GUI_ProfileMenu_Rename";
    std::string enterName = "GUI_ProfileMenu_EnterName";
    Ref<Image> profileBackground;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> unselectedSprite;
    Ref<Sprite> emptySprite;
    int myProfileIndex = 0;
    Ref<TextInputDialog> nameProfileDialog;
};
