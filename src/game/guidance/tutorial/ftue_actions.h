#pragma once

#include "game/characters/animation/timed_animation.h"
#include "game/guidance/tutorial/ftue_tip.h"

class Customer;
class ItemButton;
class Station;
class Tip;

/// One step of a scripted tip's list: the list waits for its routine. Actions are shared, and so is what
/// they remember of their last run.
class FTUE_Action : public Asset {
public:
    static void Describe(Type<FTUE_Action>& type);

    /// May throw: the rest of the list then does not run.
    virtual Routine Execute(Ref<FTUETip> tip) = 0;
};

/// An action that acts once more after the tip's pop-up has been seen.
class FTUE_ActionWithOnSeen : public FTUE_Action {
public:
    static void Describe(Type<FTUE_ActionWithOnSeen>& type);

    virtual void OnSeen() = 0;

protected:
    /// At most once at a time.
    void RegisterToOnSeen(const Ref<FTUETip>& tip);
    void UnregisterFromOnSeen();

private:
    void OnSeenInternal(Ref<FTUETip> tip);

    Ref<FTUETip> registeredOn;
};

class FTUE_Delay : public FTUE_Action {
public:
    static void Describe(Type<FTUE_Delay>& type);
    Routine Execute(Ref<FTUETip> tip) override;

    float duration = 0;  ///< Real seconds.
};

/// Holds back, or lets go, every list that is not unpausable.
class FTUE_SetPause : public FTUE_Action {
public:
    static void Describe(Type<FTUE_SetPause>& type);
    Routine Execute(Ref<FTUETip> tip) override;

    bool pause = false;
};

/// Those tips, or else the running one, are done for this profile.
class FTUE_MarkAsDone : public FTUE_Action {
public:
    static void Describe(Type<FTUE_MarkAsDone>& type);
    Routine Execute(Ref<FTUETip> tip) override;

    std::vector<Ref<FTUETip>> tips;
};

/// Starts an animation on the hero and goes on at once.
class FTUE_PlayAnim : public FTUE_Action {
public:
    static void Describe(Type<FTUE_PlayAnim>& type);
    Routine Execute(Ref<FTUETip> tip) override;

    TimedAnimation animToPlay;
};

/// Asks for a story to be told; the tip's close actions run once it has been.
class FTUE_TellStory : public FTUE_Action {
public:
    static void Describe(Type<FTUE_TellStory>& type);
    Routine Execute(Ref<FTUETip> tip) override;

    int tellStoryIndex = 0;

private:
    void OnTellStoryFinished();

    Ref<FTUETip> tip;
};

class FTUE_ScrollWorldMapOnPage : public FTUE_Action {
public:
    static void Describe(Type<FTUE_ScrollWorldMapOnPage>& type);
    Routine Execute(Ref<FTUETip> tip) override;

    int page = 0;
};

/// Switches the world's pointables and the screens' buttons on or off; a temporary switch is undone when the
/// tip has been seen.
class FTUE_InputsActivation : public FTUE_ActionWithOnSeen {
public:
    enum class Activation { DontChange, On, Off, TemporaryOn, TemporaryOff };

    static void Describe(Type<FTUE_InputsActivation>& type);
    Routine Execute(Ref<FTUETip> tip) override;
    void OnSeen() override;

    /// A level is torn down: no pop-up that is waited for will be seen.
    static void GiveBackAll();

    bool TakesInputsAway() const;
    /// For a run that will see no pop-up: undoes what the seen would have undone, or, if `everything`, all.
    void GiveBack(bool everything);

    Activation enableEventSystems = Activation::DontChange;
    Activation enablePointables = Activation::DontChange;

private:
    static void Apply(Activation pointables, Activation eventSystems, bool reverse);

    bool awaitsSeen = false;
    static inline std::vector<Ref<FTUE_InputsActivation>> awaiting;
};

class FTUE_OpenOnCustomer : public FTUE_ActionWithOnSeen {
public:
    static void Describe(Type<FTUE_OpenOnCustomer>& type);
    Routine Execute(Ref<FTUETip> tip) override;
    /// Taps the guest's station.
    void OnSeen() override;

protected:
    void OpenOn(const Ref<FTUETip>& tip, Ref<Customer> found);

private:
    Ref<Customer> customer;
};

/// On the guest who wants what has just reached the tray.
class FTUE_OpenOnCustomerAskingForProductInTray : public FTUE_OpenOnCustomer {
public:
    static void Describe(Type<FTUE_OpenOnCustomerAskingForProductInTray>& type);
    Routine Execute(Ref<FTUETip> tip) override;
};

/// On the free station that the guest's order asks for, or on the station of that name.
class FTUE_OpenOnWantedStation : public FTUE_ActionWithOnSeen {
public:
    static void Describe(Type<FTUE_OpenOnWantedStation>& type);
    Routine Execute(Ref<FTUETip> tip) override;
    void OnSeen() override;

    std::string optionalStationName;

private:
    Ref<Station> station;
};

/// On a named object; once seen, clicks the buttons of the objects named in `clickOnThose`.
class FTUE_OpenOnSceneObject : public FTUE_ActionWithOnSeen {
public:
    static void Describe(Type<FTUE_OpenOnSceneObject>& type);
    Routine Execute(Ref<FTUETip> tip) override;
    void OnSeen() override;

    std::string sceneObjectName;
    std::vector<std::string> clickOnThose;

private:
    Routine ClickOnThoseOnceClosed(Ref<Tip> closing);
};

class FTUE_OpenOnButton : public FTUE_ActionWithOnSeen {
public:
    static void Describe(Type<FTUE_OpenOnButton>& type);
    Routine Execute(Ref<FTUETip> tip) override;
    /// Taps the button.
    void OnSeen() override;

protected:
    void ShowOnButton(const Ref<FTUETip>& tip, const Ref<ItemButton>& button);

    Ref<ItemButton> selectedButton;
};

/// On the restock that refills the item button of the event.
class FTUE_OpenOnItemButton : public FTUE_OpenOnButton {
public:
    static void Describe(Type<FTUE_OpenOnItemButton>& type);
    Routine Execute(Ref<FTUETip> tip) override;
};

/// On the shelf of the product that the guest wants, or on the next ingredient of its recipe.
class FTUE_OpenOnWantedService : public FTUE_OpenOnButton {
public:
    static void Describe(Type<FTUE_OpenOnWantedService>& type);
    Routine Execute(Ref<FTUETip> tip) override;
};
