#pragma once

#include "framework/services/windows/base_window.h"

namespace engine {
class AudioMixerGroup;
class Button;
class Image;
}  // namespace engine
class SFX;

/// A window on the pop-up stack. An override of `OnCreate` or `OnDestroy` must call this class's.
class PopupBaseWindow : public BaseWindow {
public:
    static void Describe(Type<PopupBaseWindow>& type);

    using BaseWindow::Open;
    void Open() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;
    /// Whether it stays above the blocker on the stack. It is drawn below the blocker all the same: only the
    /// pop-ups that came after the blocker's own cover what it dims.
    virtual bool UnBlocable() const { return false; }
    /// It dims what lies under it with a layer of its own, as the stack's blocker does.
    virtual bool HasOwnDimmer() const { return false; }
    /// Stays hidden while the stack keeps it so (see `PopupManager::KeptUnderDimmer`).
    void SetVisible(bool visible) override;
    /// Drawn at that order, over whatever its canvas's root draws; with none, as its template says.
    void DrawAt(std::optional<int> order);
    virtual void PlayOnClosedSFX();
    virtual void PlayOnOpenedSFX();

    bool CloseOnBackButton() const { return closeOnBackButton; }
    bool UsesLoadingScreen() const { return usesLoadingScreen; }
    bool IsFullScreen() const { return isFullScreen; }
    bool UsesBlocker() const { return usesBlocker; }
    Color BlockerColor() const { return blockerColor; }

    bool enforceScreenRatio = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;

    bool isFullScreen = false;
    bool closeOnBackButton = true;
    bool usesLoadingScreen = false;
    bool usesBlocker = false;
    Color blockerColor{0.25f, 0.25f, 0.25f, 0};
    bool closeOnNewScene = false;
    Ref<AudioMixerGroup> audioMixerGroup;
    Ref<SFX> onOpenedSFX;
    Ref<SFX> onClosedSFX;
    Ref<SFX> onClickedSFX;
    std::vector<Ref<Button>> closeButtons;
    bool isOnStack = false;

private:
    friend class PopupManager;

    void OnSceneLoaded() { Destroy(Owner()); }

    struct Sorting {
        bool overrides;
        int order;
    };
    std::optional<Sorting> ownSorting;  ///< While `DrawAt` has changed it.
};

/// The one dim layer under the topmost pop-up that asks for it. It stops taps on the world.
class UI_Blocker : public PopupBaseWindow {
public:
    static void Describe(Type<UI_Blocker>& type);

    using PopupBaseWindow::Open;
    void Open() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;
    void SetColor(Color color);

private:
    Ref<Image> backgroundImage;
};
