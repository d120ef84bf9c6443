#pragma once

#include "framework/core/prelude.h"

class EventHolder;
class GameButton;
class HintManager;

/// One situation of the shift in which the arrow may help: it follows the situation through events, says
/// whether and from when it wants the arrow, and on what.
class GameHint : public Tracked {
public:
    virtual ~GameHint() = default;

    virtual int Priority() const = 0;
    /// Subscribes its own events; a registering context is open.
    virtual void Init(EventHolder& /*events*/) {}
    /// Level milliseconds.
    virtual int showHintAtLevelTime() const = 0;
    virtual void Disable();
    virtual void Tick();
    virtual bool WantToShowHint() const = 0;
    virtual bool AbleToShowHint() const;
    virtual Ref<GameButton> GetGameButtonHint() const = 0;
    virtual std::string GetStatusString() const = 0;

    void Enable();
    void ShowingHint() { showingHint = true; }
    void HidingHint() { showingHint = false; }
    bool IsShowing() const { return showingHint; }
    std::string ToString() const;

protected:
    /// Hides the arrow when it is this hint's.
    void HideIfCurrent();

    bool showingHint = false;
};
