#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/references/scene_path.h"
#include "framework/services/windows/popup_manager.h"

namespace engine {
class Button;
}
class CustomerLevel;
class EventHolder;
class TipDefinition;

/// All of `PopupWindowButton` that does not depend on its window's class.
class PopupWindowButtonBase : public QXFComponent {
public:
    static void Describe(Type<PopupWindowButtonBase>& type);

    virtual void OnPressed();
    virtual void Refresh() = 0;

protected:
    /// A registering context is open.
    virtual void AwakeRegisterEvents(EventHolder& events) = 0;
    virtual const TypeInfo& WindowType() const = 0;
    virtual void PopWindow() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ScenePath popupScenePath;

private:
    void OnLoadingScreenOpened();
    void Closed(Ref<PopupBaseWindow> window);

    Ref<Button> myButton;
    Ref<TipDefinition> highlightTip;               ///< The button is hidden until this has triggered...
    Ref<CustomerLevel> forceVisibleWhenHasResult;  ///< ...or this level has been played.
};

/// Opens a `T` from a scene of its own, behind the loading screen.
template <class T>
class PopupWindowButton : public PopupWindowButtonBase {
protected:
    const TypeInfo& WindowType() const override { return TypeOf<T>(); }
    void PopWindow() const override { PopupManager::PopWindowFromScenePath<T>(popupScenePath); }
};
