#pragma once

#include "framework/core/references/scene_path.h"
#include "game/guidance/tips/tip_definition.h"

namespace engine {
class Button;
class Scene;
class Sprite;
}  // namespace engine
class CallCustomer_UI;
class Level;
class WorldMapDayButton_UI;

/// A tip that lifts a real button above its dimmer, so that the player taps the button itself. Its click does
/// what it always does, and ends the tip.
class HighlighterTip : public TipDefinition, public IHighlighterTip {
public:
    static void Describe(Type<HighlighterTip>& type);

    /// On the object to lift.
    void RequestOpen();
    void SetHighlightTarget(const Ref<SceneObject>& target) override { ToHighlight = target; }
    void AddToButtonsToListen(const Ref<Button>& button);
    void MakeButtonsInteractable(bool value);
    /// A listened button was clicked.
    virtual void CloseTip();

    Ref<SceneObject> ToHighlight;
    std::vector<Ref<Button>> buttonsToListen;

protected:
    virtual Ref<SceneObject> GetHighlight() = 0;
    virtual std::vector<Ref<Button>> GetButtons() = 0;
    Ref<Tip> DoOpen(const TipCorners& corners) override;
    /// How much larger than the lifted object its lit frame is.
    virtual float HighlightScale() const { return 1; }

    Ref<Tip> tip;  ///< The open pop-up.

private:
    /// However the pop-up goes: the object goes home and the buttons are no longer heard. Once.
    void GiveBack();
    void TakeTapsAtOnce(SceneObject& object);

    Ref<Sprite> exclamationMarkSprite;
    Color blockerColor{0.12f, 0.18f, 0.29f, 0.7f};
    int formerSiblingIndex = 0;
    Ref<Transform> formerButtonParent;
    bool lifted = false;  ///< Its object is in the pop-up.
    /// Given to the lifted object, so that it is seen whole and takes its tap while the pop-up fades in.
    std::vector<Ref<Component>> liftedParts;
};

/// Points at the button that calls the next guest early, a little after the first shift that allows it began.
class NextCustomerTip : public HighlighterTip {
public:
    static void Describe(Type<NextCustomerTip>& type);

protected:
    void InternalInit(EventHolder& events) override;
    Ref<SceneObject> GetHighlight() override;
    std::vector<Ref<Button>> GetButtons() override { return buttonsToListen; }
    /// Only on a bell that is out and still; otherwise it waits for one again.
    Ref<Tip> DoOpen(const TipCorners& corners) override;

private:
    float HighlightScale() const override { return rectScale; }
    Ref<CallCustomer_UI> CallCustomerUI();
    /// Out, and not on its way in or out.
    bool BellAtRest();
    void OnStartOfShift(Ref<Level> level);
    void OnLevelLeft();
    /// After the shift's first moments unless `again`, once the bell is at rest: the request.
    Routine ShowTip(bool again = false);
    /// Its moment has not come after all: it waits for the bell once more, unseen, and lets other tips go by.
    void WaitAgain();
    /// While the tip is open: a bell that folds away has nothing left to call.
    Routine WatchBell(Ref<Tip> opened);

    int delayAfterStartOfShift = 2000;  ///< Milliseconds of level time.
    float rectScale = 1.125f;
    Ref<CallCustomer_UI> callCustomerUI;
    RoutineHandle showTipRoutine;
    RoutineHandle watchRoutine;
};

/// Points at a button of the world map once the day button of its level has been unlocked. It can keep the
/// button hidden until then.
class HighlightButtonTip : public HighlighterTip {
public:
    static void Describe(Type<HighlightButtonTip>& type);

    void HideButton();

protected:
    void InternalInit(EventHolder& events) override;
    Ref<SceneObject> GetHighlight() override;
    std::vector<Ref<Button>> GetButtons() override;
    Ref<Tip> DoOpen(const TipCorners& corners) override;

private:
    void OnSceneLoaded(Ref<Scene> scene);
    void OnUnlockedPlayed(Ref<WorldMapDayButton_UI> button);

    std::string buttonToHighlight;  ///< A name or path.
    Ref<Level> level;
    bool hideButton = false;
    ScenePath sceneToCheck;
    bool dontOpen = false;
    bool listensToLoads = false;
};
