/*
 * Makes pop-ups from templates and keeps the open ones in one list, bottom to top, with the
 * blocker as an entry among them. Pop() picks a canvas, reuses or creates the window and opens it;
 * the window's own Open() then calls AddOnStack(), and its closing calls RemoveFromStack(). Both
 * end in DrawAboveBlocker(), which works out drawing orders, hidden overlays and the drawing cover
 * afresh from the list. The state is shared by the whole program, and Clear() empties the list
 * when a level is cleared.
 */
#include "framework/services/windows/popup_manager.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/ui_helper.h"

namespace {

// Lower than each index, so a loop over i > kNowhere takes in the whole stack.
constexpr int kNowhere = -1;
/// Above the world's canvases, balloons and moving things, and below the bursts that pop-ups show.
constexpr int kBlockerDrawingOrder = 700;
const std::string popupListPath = PopupManager::popupListFolder() + "/PopupList";

// Bottom first. An entry can turn null when its window is destroyed, so code here either erases
// nulls first or checks for them.
std::vector<Ref<PopupBaseWindow>> popups;
Ref<PopupList> loadedList;
Ref<PopupManagerSceneLoader> popupSceneLoader;
Ref<UI_Blocker> blocker;
// Windows hidden because a dimmer cannot cover them; PopupBaseWindow::SetVisible() asks about it
// before it shows one.
std::vector<Ref<PopupBaseWindow>> keptUnderDimmer;

int IndexOf(const Ref<PopupBaseWindow>& popup) {
    const auto found = std::ranges::find(popups, popup);
    return found != popups.end() ? static_cast<int>(found - popups.begin()) : kNowhere;
}

/// Puts the blocker just under the topmost pop-up above `removedIndex` that uses it, and gives that one's
/// index.
int PlaceBlockerAbove(int removedIndex) {
    for (int i = static_cast<int>(popups.size()) - 1; blocker && i > removedIndex; --i) {
        if (popups[i]->UsesBlocker()) {
            const int sibling = std::max(popups[i]->GetTransform()->SiblingIndex(), 0);
            // Taking the blocker out shifts what stands after it. With the blocker at 2 and the
            // pop-up at 5, the pop-up drops to 4, so the blocker goes to 4 and the pop-up ends at
            // 5. With the blocker at 7 and the pop-up at 5, the pop-up does not shift and the
            // blocker goes to 5.
            PopupManager::SetBlockerSiblingIndex(
                sibling > blocker->GetTransform()->SiblingIndex() ? sibling - 1 : sibling);
            return i;
        }
        if (popups[i]->IsFullScreen()) {
            break;
        }
    }
    return kNowhere;
}

// Goes down to the nearest full-screen pop-up and includes it: with index 3 removed and a
// full-screen one at 1, windows 2 and 1 are shown and 0 stays as it was.
void ShowAgainBelow(int removedIndex) {
    for (int i = removedIndex - 1; i >= 0; --i) {
        popups[i]->SetVisible(true);
        if (popups[i]->IsFullScreen()) {
            break;
        }
    }
}

std::string TraceOf(const PopupBaseWindow& removed, int removedIndex) {
    std::string trace = "Closing " + removed.Name() + "...\nStack:";
    for (size_t i = 0; i < popups.size(); ++i) {
        trace += Format("\n{}:{} #{}", i, popups[i]->Name(), popups[i]->GetTransform()->SiblingIndex());
    }
    if (removedIndex != kNowhere) {
        trace += StringExtensions::InBlue("\nIndex to remove : ") + std::to_string(removedIndex);
    }
    return trace;
}

// Looks for the named canvas first under the wanted one, then on an object of that name, and in
// the end takes what FindCanvasWithName() falls back to. The result can be null, which Pop()
// checks.
Ref<Canvas> ParentCanvasFor(const PopupBaseWindow& source, const Ref<Canvas>& wanted) {
    const std::string& name = source.OverrideParentCanvas();
    if (name.empty()) {
        return wanted;
    }
    if (const Ref<Transform> child = wanted->GetTransform()->FindChild(name)) {
        return child->FindInChildren<Canvas>();
    }
    const Ref<SceneObject> named = FindObject(name);
    return named ? named->Find<Canvas>() : PopupManager::FindCanvasWithName(name, false);
}

// A closed reusable window is inactive, so the search has to take in inactive ones.
Ref<Component> FindReusable(const TypeInfo& type, const Canvas& canvas) {
    const Ref<Component> found = canvas.FindComponent(type, SceneElement::Reach::Children, Search::All);
    if (found && found->Owner()->IsActiveSelf()) {
        LogWarning("Reusing an already active Popup (" + found->Name() + ").");
    }
    return found;
}

bool OnOverlay(const PopupBaseWindow& window) {
    const Ref<Canvas> canvas = window.myCanvas();
    return canvas && canvas->Root()->mode == Canvas::Mode::Overlay;
}

bool UnderFullScreen(int index) {
    for (int i = index + 1; i < std::ssize(popups); ++i) {
        if (popups[i] && popups[i]->IsFullScreen()) {
            return true;
        }
    }
    return false;
}

/// The topmost dim layer: the blocker, or a pop-up's own.
int TopDimmer(int blockerIndex) {
    for (int i = std::ssize(popups) - 1; i >= 0; --i) {
        if (popups[i] && (i == blockerIndex || popups[i]->HasOwnDimmer())) {
            return i;
        }
    }
    return kNowhere;
}

/// An overlay is drawn after every camera, whatever the orders: one that lies under the topmost dimmer of a
/// camera's canvas (the blocker, or a pop-up's own) would stand bright over it, so it is hidden until nothing
/// dims it.
void HideWhatTheDimmerCannotCover(int dimmer) {
    std::vector<Ref<PopupBaseWindow>> kept;
    if (dimmer != kNowhere && !OnOverlay(*popups[dimmer])) {
        for (int i = 0; i < dimmer; ++i) {
            if (popups[i] && popups[i] != blocker && OnOverlay(*popups[i])) {
                kept.push_back(popups[i]);
            }
        }
    }
    // Replaced before the calls below, because SetVisible() reads the new list: with the old one,
    // a window let go here would stay hidden.
    const std::vector<Ref<PopupBaseWindow>> before = std::exchange(keptUnderDimmer, kept);
    for (const Ref<PopupBaseWindow>& window : kept) {
        if (std::ranges::find(before, window) == before.end()) {
            window->SetVisible(false);
        }
    }
    for (const Ref<PopupBaseWindow>& window : before) {
        const int index = window ? IndexOf(window) : kNowhere;
        // A window comes back if it is still on the stack, no longer kept and under no full-screen
        // pop-up.
        if (index != kNowhere && std::ranges::find(kept, window) == kept.end() && !UnderFullScreen(index)) {
            window->SetVisible(true);
        }
    }
}

/// Whatever is not part of the pop-ups from the topmost dimmer up is drawn under that dimmer, whatever its
/// own order: a burst, a banner or a lifted picture of the floor stays dimmed with the floor. The loading
/// screen covers it all.
void CoverWithTheDimmer(int dimmer, int blockerIndex) {
    Ref<Canvas> canvas = dimmer != kNowhere ? Canvas::Of(*popups[dimmer]->Owner()) : nullptr;
    // A nested canvas that does not sort itself is drawn with its parent, so the order that counts
    // is found further up.
    while (canvas && !canvas->SortsItself()) {
        canvas = Canvas::Of(*canvas->GetTransform()->Parent());
    }
    if (!canvas) {
        Drawable::SetCover(std::nullopt);
        return;
    }
    DrawingCover cover;
    cover.overlays = canvas->Root()->mode == Canvas::Mode::Overlay;
    cover.camera = cover.overlays ? nullptr : canvas->ViewCamera();
    cover.from = dimmer == blockerIndex ? kBlockerDrawingOrder : canvas->SortingOrder();
    for (int i = dimmer; i < std::ssize(popups); ++i) {
        // An UnBlocable() window stands above the blocker in the list yet is dimmed by it, so it
        // is not let through the cover.
        if (popups[i] && !(dimmer == blockerIndex && popups[i]->UnBlocable())) {
            cover.over.push_back(popups[i]->GetTransform());
        }
    }
    if (const Ref<SceneObject> loading = PopupManager::LoadingCanvasSceneObject(false)) {
        cover.over.push_back(loading->GetTransform());
    }
    Drawable::SetCover(std::move(cover));
}

/// What the blocker dims is all that is not part of the pop-ups above it, whatever their canvases: only those
/// are drawn over it, in their order on the stack.
void DrawAboveBlocker() {
    const int blockerIndex = blocker ? IndexOf(blocker) : kNowhere;
    int order = kBlockerDrawingOrder;
    for (int i = 0; i < std::ssize(popups); ++i) {
        if (!popups[i]) {
            continue;
        }
        // With the stack at menu, blocker, shop, dialog, the blocker gets 700, the shop 701 and
        // the dialog 702, while the menu returns to its template's order. An UnBlocable() window
        // uses up no number.
        const bool covers = blockerIndex != kNowhere && i >= blockerIndex && !popups[i]->UnBlocable();
        popups[i]->DrawAt(covers ? std::optional(order++) : std::nullopt);
    }
    // A blocker that has left the list may still be fading out, and the loop above no longer
    // reaches it.
    if (blocker && blockerIndex == kNowhere) {
        blocker->DrawAt(kBlockerDrawingOrder);
    }
    const int dimmer = TopDimmer(blockerIndex);
    HideWhatTheDimmerCannotCover(dimmer);
    CoverWithTheDimmer(dimmer, blockerIndex);
}

}  // namespace

void PopupManager::Describe(Type<PopupManager>& type) {
    AddCheat(type, CheatCategory::Global, "HideLoadingScreen", &HideLoadingScreen);
}
REGISTER_TYPE(PopupManager);

void PopupManager::SetUp() {
    static bool done = false;
    // Marked done before the work, so a call back into SetUp() returns at once.
    if (std::exchange(done, true)) {
        return;
    }
    if (const Ref<PopupList> list = popupList()) {
        const auto events = GameEventSystem::Context(list.Get());
        events->onClearLevel.AddListener(&Clear);
    } else {
        LogError("PopupManager has no popupList defined");
    }
}

const std::vector<Ref<PopupBaseWindow>>& PopupManager::stack() {
    return popups;
}

Ref<PopupList> PopupManager::popupList() {
    // A failed load is not remembered; the next call tries again.
    if (!loadedList) {
        loadedList = Assets::Load<PopupList>(popupListPath);
    }
    if (!loadedList) {
        LogError("Couldn't find popupList at " + popupListPath);
    }
    return loadedList;
}

Ref<PopupManagerSceneLoader> PopupManager::PopupSceneLoader() {
    if (!popupSceneLoader) {
        const Ref<SceneObject> object = SceneObject::Create("popupSceneLoader");
        // It runs the routine that loads a scene, so it must outlast scene changes.
        Scenes::KeepAcrossLoads(object);
        popupSceneLoader = object->Add<PopupManagerSceneLoader>();
    }
    return popupSceneLoader;
}

Ref<PopupBaseWindow> PopupManager::FindOnStack(const TypeInfo& type) {
    const auto found =
        std::ranges::find_if(popups, [&](const auto& popup) { return popup && &popup->GetType() == &type; });
    return found != popups.end() ? *found : nullptr;
}

void PopupManager::AddOnStack(const Ref<PopupBaseWindow>& window) {
    SetUp();
    if (applicationQuiting) {
        return;
    }
    // A blocker stays listed when it is destroyed with its scene.
    std::erase(popups, nullptr);
    if (window->UsesBlocker()) {
        // The blocker's Open() comes back into AddOnStack() and lists it, so it lands under the
        // window, which is put on top afterwards.
        GetBlocker()->Open();
        GetBlocker()->SetColor(window->BlockerColor());
    }
    if (IndexOf(window) == kNowhere) {
        popups.push_back(window);
    }
    PutOnTopOfStack(window);
    if (window->IsFullScreen()) {
        for (const Ref<PopupBaseWindow>& other : std::vector(popups)) {
            if (other != window) {
                other->SetVisible(false);
            }
        }
    }
    DrawAboveBlocker();
}

// The window is passed by value: a reference into popups would point at another entry once erase()
// has moved the rest. One that is not listed is left alone.
void PopupManager::PutOnTopOfStack(Ref<PopupBaseWindow> window) {
    if (std::erase(popups, window) > 0) {
        popups.push_back(window);
        window->GetTransform()->MoveToLast();
    }
}

// The last entry is on top already and is left out. A stack of A, U, V, blocker, with U and V
// UnBlocable(), becomes A, blocker, U, V: walking a copy keeps their order.
void PopupManager::SetUnblocableWindowsOnTop() {
    for (const Ref<PopupBaseWindow>& popup :
         std::vector(popups.begin(), popups.end() - (popups.empty() ? 0 : 1))) {
        if (popup && popup->UnBlocable()) {
            PutOnTopOfStack(popup);
        }
    }
}

void PopupManager::RemoveFromStack(const Ref<PopupBaseWindow>& removed) {
    if (applicationQuiting || removed.As<UI_Blocker>()) {
        return;
    }
    std::erase(popups, nullptr);
    // The windows that stay above the blocker are lifted over whatever opens after them: a menu that closes
    // from under them closes from the top all the same.
    const auto top = std::ranges::find_if(
        popups.rbegin(), popups.rend(),
        [&](const Ref<PopupBaseWindow>& popup) { return popup == removed || !popup->UnBlocable(); });
    if (top == popups.rend() || *top != removed) {
        LogWarning("Removing window " + removed->Name() + " that is not on top of the stack");
    }
    const int removedIndex = IndexOf(removed);
    const int blockerIndex = PlaceBlockerAbove(removedIndex);
    const Ref<PopupBaseWindow> above = blockerIndex != kNowhere ? popups[blockerIndex] : nullptr;
    const std::string trace = blockerIndex != kNowhere ? TraceOf(*removed, removedIndex) : "";
    ShowAgainBelow(removedIndex);
    // A window that is kept is drawn as its template says when it opens again.
    removed->DrawAt(std::nullopt);
    // With A, B, blocker, C and C using the blocker, removing A gives the blocker index 3. The two
    // erasures leave B, C, so the blocker is put back by looking for C, at 1.
    std::erase(popups, removed);
    std::erase(popups, blocker);
    if (blockerIndex != kNowhere) {
        LogInfo(Format("{}\nBlocker Index {}", trace, blockerIndex));
        // Just under the pop-up that wants it: taking out what was below that one moved it down the list.
        popups.insert(std::ranges::find(popups, above), blocker);
    } else if (blocker) {
        blocker->Close();
    }
    DrawAboveBlocker();
}

void PopupManager::Clear() {
    for (const Ref<PopupBaseWindow>& popup : popups) {
        if (popup) {
            // Cleared first, so that the window's OnDestroy() does not call RemoveFromStack() on a
            // list being walked or emptied.
            popup->isOnStack = false;
        }
        if (popup && popup != blocker && !popup->IsReusable()) {
            Destroy(popup->Owner());
        } else if (popup) {
            // A reusable window survives and gets its template's sorting back.
            popup->DrawAt(std::nullopt);
        }
    }
    DestroyBlocker();
    popups.clear();
    keptUnderDimmer.clear();
    Drawable::SetCover(std::nullopt);
}

bool PopupManager::KeptUnderDimmer(const PopupBaseWindow& window) {
    return std::ranges::any_of(keptUnderDimmer,
                               [&](const Ref<PopupBaseWindow>& kept) { return kept.Get() == &window; });
}

Ref<UI_Blocker> PopupManager::GetBlocker() {
    if (!blocker) {
        // Made on first use and again after it was destroyed; otherwise the same one is opened
        // anew. The list and its Blocker template must be there.
        blocker = UI_Helper::PopUITemplateWithAnchors(popupList()->Blocker, FindMainCanvas()->GetTransform());
    }
    return blocker;
}

void PopupManager::SetBlockerSiblingIndex(int index) {
    if (blocker) {
        blocker->GetTransform()->SetSiblingIndex(index);
    }
}

void PopupManager::DestroyBlocker() {
    if (blocker) {
        Destroy(blocker->Owner());
    }
}

// Tries the tag if asked, then the name, and at last takes whatever canvas there is, with a
// warning.
Ref<Canvas> PopupManager::FindCanvasWithName(const std::string& name, bool searchByTag) {
    Ref<SceneObject> object = searchByTag ? FindWithTag(name) : nullptr;
    if (!object) {
        object = FindObject(name);
    }
    if (const Ref<Canvas> canvas = object ? object->FindInChildren<Canvas>() : nullptr) {
        return canvas;
    }
    LogWarning("Failed to find canvas" + name);
    return FindOfType<Canvas>();
}

Ref<Component> PopupManager::Pop(const TypeInfo& type, const SceneElement& source, bool strictTypeReuse,
                                 Ref<Canvas> canvas, const std::string& renameTo) {
    SetUp();
    if (!canvas) {
        canvas = FindMainCanvas();
    }
    const Ref<Component> model =
        source.GetType().IsA(type) ? Ref(&source).As<Component>() : source.FindComponent(type);
    if (!model) {
        throw std::invalid_argument(Format("The template '{}' is no {}", source.Name(), type.Name()));
    }
    Ref<Component> instance;
    if (const Ref<PopupBaseWindow> popup = model.As<PopupBaseWindow>(); popup && canvas) {
        canvas = ParentCanvasFor(*popup, canvas);
        if (canvas && popup->IsReusable() && !applicationQuiting) {
            // Strict reuse looks for the template's own type; otherwise a window of the requested
            // type, which may be a base, will do.
            instance = FindReusable(strictTypeReuse ? popup->GetType() : type, *canvas);
        }
        if (canvas && popup->UsesLoadingScreen()) {
            // The window's OnOpened() takes it down again.
            ShowLoadingScreen();
        }
    }
    // Callers get null here, so they have to check.
    if (!canvas || applicationQuiting) {
        return {};
    }
    if (!instance) {
        instance = UI_Helper::PopUITemplateWithAnchors(model, canvas->GetTransform());
    }
    if (!renameTo.empty()) {
        instance->SetName(renameTo);
    }
    const Ref<PopupBaseWindow> popup = instance.As<PopupBaseWindow>();
    if (popup) {
        popup->Owner()->SetActive(false);
    }
    instance->GetTransform()->MoveToLast();
    // A reused window may have been moved or resized, so the template's rectangle is applied each
    // time.
    UI_Helper::ApplyRectTransformOnSceneObject(instance->Owner(), model->GetRect());
    popup ? popup->OpenThenEnableCanvasAtNextFrame() : instance->Owner()->SetActive(true);
    return instance;
}

// Needs exactly one match: none, or more than one, throws, and the second message lists the
// candidates.
Ref<Component> PopupManager::PopFromFolder(const TypeInfo& type, bool strictTypeReuse) {
    const std::vector<Ref<Object>> found = Assets::LoadAll("Popups", type);
    if (found.empty()) {
        throw std::runtime_error("No " + type.Name() + " found in Resources/Popups");
    }
    if (found.size() > 1) {
        std::string message = "More than one popup of type " + type.Name() + "found in Resources/Popups";
        for (const Ref<Object>& source : found) {
            message += "\n- " + source->Name();
        }
        throw std::runtime_error(message);
    }
    return Pop(type, *found.front().As<SceneElement>(), strictTypeReuse, {}, "");
}

void PopupManager::PopFromScene(const ScenePath& scenePath, const TypeInfo& type) {
    PopupSceneLoader()->StartRoutine(PopupSceneLoader()->PopFromScene(scenePath.path, &type));
}

// The path is taken by value, since the routine outlives the call; type is a pointer and must stay
// valid until the load is over.
Routine PopupManagerSceneLoader::PopFromScene(std::string scenePath, const TypeInfo* type) {
    const std::shared_ptr<SceneLoad> load = ScenePath{scenePath}.Load(LoadMode::Additive);
    co_await load;
    for (const Ref<SceneObject>& root : load->GetScene()->Roots()) {
        if (const Ref<Component> found = root->FindComponent(*type, Reach::Children, Search::All)) {
            // With no canvas given, Pop() uses the main one; the loaded scene supplies just the
            // template and can go afterwards.
            PopupManager::Pop(*type, *found, false, {}, "");
            break;
        }
    }
    Scenes::Unload(load->GetScene());
}
