#pragma once

#include "framework/services/windows/popup_base_window.h"

class PopupList;
struct ScenePath;

/// Hosts the routine that pops a window from a scene.
class PopupManagerSceneLoader : public Component {
public:
    Routine PopFromScene(std::string scenePath, const TypeInfo* type);
};

/// The stack of open pop-ups, the blocker under them, and the loading screen.
class PopupManager {
public:
    static void Describe(Type<PopupManager>& type);

    /// Makes a window from a template, or reuses one, and opens it inside the call. Empty if there is no
    /// canvas or the application is quitting. `T` may be left out when the template has the class that is
    /// wanted.
    template <class T = void, class Template>
    static auto PopWindow(const Ref<Template>& source, bool strictTypeReuse = false,
                          const Ref<Canvas>& wantedCanvas = {}, const std::string& renameTo = "") {
        using Wanted = std::conditional_t<std::is_void_v<T>, Template, T>;
        return Ref<Wanted>::Unchecked(
            Pop(TypeOf<Wanted>(), *source, strictTypeReuse, wantedCanvas, renameTo));
    }

    /// From the only such template in the folder "Popups"; throws if there is none, or several.
    template <class T>
    static Ref<T> PopWindow(bool strictTypeReuse = false) {
        return Ref<T>::Unchecked(PopFromFolder(TypeOf<T>(), strictTypeReuse));
    }

    /// Loads a scene, pops the first `T` in it, and unloads it.
    template <class T>
    static void PopWindowFromScenePath(const ScenePath& scenePath, bool /*strictTypeReuse*/ = false,
                                       const Ref<Canvas>& /*wantedCanvas*/ = {}) {
        PopFromScene(scenePath, TypeOf<T>());
    }

    /// The lowest pop-up of exactly that class.
    template <class T>
    static Ref<T> GetFromStack() {
        return Ref<T>::Unchecked(FindOnStack(TypeOf<T>()));
    }

    static void AddOnStack(const Ref<PopupBaseWindow>& window);
    static void PutOnTopOfStack(Ref<PopupBaseWindow> window);
    static void RemoveFromStack(const Ref<PopupBaseWindow>& removed);
    static void SetUnblocableWindowsOnTop();
    /// Under a dimmer that it would be drawn over, being on a canvas that is drawn after the dimmer's
    /// whatever their orders (an overlay over a camera's): it is hidden until nothing dims it.
    static bool KeptUnderDimmer(const PopupBaseWindow& window);
    static void Clear();

    static Ref<UI_Blocker> GetBlocker();
    static void SetBlockerSiblingIndex(int index);
    static void DestroyBlocker();
    static Ref<Canvas> FindMainCanvas() { return FindCanvasWithName("MainCanvas", true); }
    static Ref<Canvas> FindCanvasWithName(const std::string& name, bool searchByTag);

    /// Bottom first.
    static const std::vector<Ref<PopupBaseWindow>>& stack();
    static Ref<PopupList> popupList();
    static std::string popupListFolder() { return "Parameters"; }
    static Ref<PopupManagerSceneLoader> PopupSceneLoader();
    static bool IsPlaying() { return !applicationQuiting; }

    /// The fade takes as long with `immediate` as without.
    static void ShowLoadingScreen(bool immediate = false);
    static void HideLoadingScreen();
    /// Shown, and not yet asked to hide.
    static bool IsLoadingScreenUp();
    /// Either fade is under way, so the game's time may be running whatever pauses it.
    static bool IsLoadingScreenFading();
    static void ToggleLoadingThingy(bool active);
    static void StartWatchDog(const Ref<Component>& component);
    static void StopWatchDog(const Ref<Component>& component);
    static Ref<SceneObject> LoadingCanvasSceneObject(bool warnIfMissing = true);

    static inline bool applicationQuiting = false;

private:
    friend class PopupManagerSceneLoader;

    static void SetUp();
    static Ref<Component> Pop(const TypeInfo& type, const SceneElement& source, bool strictTypeReuse,
                              Ref<Canvas> canvas, const std::string& renameTo);
    static Ref<Component> PopFromFolder(const TypeInfo& type, bool strictTypeReuse);
    static void PopFromScene(const ScenePath& scenePath, const TypeInfo& type);
    static Ref<PopupBaseWindow> FindOnStack(const TypeInfo& type);
};
