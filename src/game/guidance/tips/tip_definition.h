#pragma once

#include "engine/core/text_anchor.h"
#include "framework/core/components/asset_singleton.h"
#include "framework/core/saves/saved_values.h"

class Customer;
class EventHolder;
class Pointable;
class StationBalloon;
class Tip;
class TipsTracker;

/// What a tip points at, in the world: bottom left, top left, top right, bottom right.
using TipCorners = std::array<Vector3, 4>;

/// A tip that wants a call in every frame.
class ITickableTip {
public:
    virtual ~ITickableTip() = default;
    virtual void Tick() = 0;
};

/// A tip that lifts an object out of the dimmed screen.
class IHighlighterTip {
public:
    virtual ~IHighlighterTip() = default;
    virtual void SetHighlightTarget(const Ref<SceneObject>& target) = 0;
};

/// An explanation that each profile sees once. A kind listens for its moment and then asks to be opened.
/// Saves know it by its asset's name.
class TipDefinition : public Asset {
public:
    enum class ArrowType { UpRight, UpLeft, DownRight, DownLeft };

    static void Describe(Type<TipDefinition>& type);

    /// Arms it afresh, unless this profile has seen it.
    void Init(const Ref<TipsTracker>& tracker);
    virtual bool Done() { return Flag(done, "TIP_").Value(); }
    virtual void SetDone(bool value) { Flag(done, "TIP_").SetValue(value); }
    /// Whether it has ever asked to be opened for this profile.
    virtual bool Triggered() { return Flag(triggered, "TriggeredTip_").Value(); }
    virtual void SetTriggered(bool value) { Flag(triggered, "TriggeredTip_").SetValue(value); }
    virtual void Reset();
    void Unlock();
    /// Its pop-up is closing.
    virtual void Seen();
    /// Its pop-up went without being seen.
    virtual void Abandoned() {}
    virtual void Unregister();
    virtual std::string ToString() const;

    void RequestOpen(const TipCorners& corners = {});
    void RequestOpenOn(const Pointable& target);
    /// Round the head.
    void RequestOpenOn(Customer& target);
    void RequestOpenOn(const RectTransform& target);
    void RequestOpenOn(SceneObject& target);
    /// Once the balloon has opened.
    void OpenOnCustomerStationBalloon(const Ref<Customer>& customer);

    bool onlyInWorldMap = false;  ///< It waits, and closes, while something blocks the world map.
    TextAnchor arrowPointsTo = TextAnchor::MiddleCenter;
    Vector3 overridePosition;  ///< The bubble's place, unless it is zero.
    bool showArrow = false;
    bool showTargetFx = false;
    bool showNewArrow = false;  ///< One of the four fixed arrows.
    bool tapToContinue = false;
    bool clickAnywhere = false;
    ArrowType arrowType = ArrowType::UpRight;
    float arrowX = 0;  ///< In steps of 250.
    CallbackList<Ref<Tip>> onTipOpened;

protected:
    /// Subscribes to its triggers; a registering context is open.
    virtual void InternalInit(EventHolder& events) = 0;
    /// Empty if no pop-up could be opened; the queue has then moved on.
    virtual Ref<Tip> DoOpen(const TipCorners& corners);
    virtual std::string GetMessage() const;

    Ref<Tip> tipTemplate;
    std::string message;  ///< A text key.
    Ref<TipsTracker> myTracker;

private:
    PlayerData::ProfileBool& Flag(std::optional<PlayerData::ProfileBool>& flag,
                                  const std::string& prefix) const;
    void OnBallonOpened();
    void OpenRequestGranted(const TipCorners& corners);
    Routine OpenOnceMapIsFree(Ref<Component> host, TipCorners corners);

    std::optional<PlayerData::ProfileBool> done;
    std::optional<PlayerData::ProfileBool> triggered;
    Ref<StationBalloon> balloon;
};

/// Every tip of the game.
class TipDefinitionsList : public AssetSingleton<TipDefinitionsList> {
public:
    static void Describe(Type<TipDefinitionsList>& type);

    std::vector<Ref<TipDefinition>> tips;
};
