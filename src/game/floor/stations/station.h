#pragma once

#include "game/floor/buttons/game_button.h"
#include "game/floor/stations/station_parameters.h"

class Customer;
class Product;
class StationWorkStateParam;

/// A place for one customer. It is free, then reserved by the one walking to it, then occupied.
class Station : public GameButton {
public:
    static void Describe(Type<Station>& type);

    /// The enabled ones, in the order in which they were enabled.
    static const std::vector<Ref<Station>>& AllStations() { return allStations; }
    static int GetStationsCount() { return static_cast<int>(allStations.size()); }
    static Ref<Station> GetStation(int index) { return allStations.at(index); }
    static Ref<Station> GetStation(const std::string& name);
    /// Appends them, the last enabled first.
    static void GetMatchingStations(const Ref<StationParameters>& kind, std::vector<Ref<Station>>& list);
    /// The most upgraded free one, else the most upgraded. Throws if the location has none of that kind.
    static Ref<Station> GetBestAvailableStationWithParameters(const Ref<StationParameters>& kind);

    void SanityCheck() override;
    std::shared_ptr<AnchorPoint> GetNearestCharacterPoint(Ref<CharacterBehaviour> character) override;
    void ApplyUpgradeLevel(int upgrade) override;
    void ErrorBlink() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    using GameButton::OnClicked;
    void OnClicked() override;
    /// Throws: a station's work depends on its customer.
    Orders CreateStateParams() override;
    /// Null if the customer's order is nothing that the hero does here.
    std::shared_ptr<StationWorkStateParam> CreateStateParam(const Ref<Customer>& customer);
    bool CanHeroWorkOnButton(const Ref<Hero>& hero) override;

    virtual bool CanHostSimpleGames() const { return true; }
    virtual Ref<Customer> GetOccupant() const { return occupant ? occupant : nullptr; }
    virtual std::optional<Vector3> GetOccupantPosition() const;
    virtual Ref<Customer> GetCustomerReservation() const { return customerReservation; }
    virtual bool IsOccupied() const { return static_cast<bool>(occupant); }
    virtual bool IsReserved() const { return static_cast<bool>(customerReservation); }
    virtual bool IsFree() const { return !IsReserved() && !IsOccupied(); }
    virtual void ReserveStation(const Ref<Customer>& customer) { customerReservation = customer; }
    virtual void FreeStation();
    virtual bool AccessibleByHero() const { return accessibleByHero; }
    virtual void CustomerHasArrived(const Ref<Customer>& customer);

    // Names of the icons with which tools show its points.
    virtual std::string clientIcon() const { return "client"; }
    virtual std::string treatmentIcon() const { return "treatment"; }
    virtual std::string simpleGameIcon() const { return "simpleGame"; }
    virtual std::string workClockIcon() const { return "workClock"; }

    std::shared_ptr<AnchorPoint> GetSimpleGamePoint() const { return simpleGamePoint; }
    Ref<Sprite> GetBallonSprite() const { return parameters->balloonSprite; }
    bool HasMultipleCustomerPoints() const { return customerPoints.Count() > 1; }
    /// The first of that name.
    Ref<Service> GetServiceByName(const std::string& serviceName) const;
    /// Only if it gives one of those services.
    void SetIsOutOfOrder(bool isBroken, const std::vector<Ref<Service>>& unavailableServices);
    bool IsOutOfOrder() const { return isOutOfOrder; }
    /// Gives it a copy of its parameters that it may change.
    void InstantiateStationParameters();

    /// Shows what the occupant was given where it is kept while they use it: a cup on the table, a towel on
    /// the bench. A station without a `servedPoint` shows nothing.
    void ShowServed(const Ref<Product>& product);
    void ClearServed();
    bool ShowsServed() const { return static_cast<bool>(served); }

    AnchorReference customerPoints;
    AnchorReference simpleGamePoint;
    AnchorReference workClockAnchor;
    Ref<Transform> luggagePoint;
    std::string customerWaitingAnimation;  ///< The animator's bool for the pose taken here.
    bool ignoreCamForNextStation = false;
    Ref<StationParameters> parameters;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void CheckServiceSetUp();

private:
    bool NeedsHero() const;
    bool OccupantAsksForStation() const;

    static std::vector<Ref<Station>> allStations;

    Ref<Customer> occupant;
    Ref<Customer> customerReservation;
    /// The floor spot under where a served thing is put, which gives its depth.
    AnchorReference servedPoint;
    float servedHeight = 0.8f;  ///< World units from that spot up to the middle of the thing.
    float servedScale = 0.7f;   ///< Of the product's picture, which is drawn for the tray.
    Ref<SceneObject> served;
    bool accessibleByHero = true;
    bool isOutOfOrder = false;
    bool glowsForPointer = false;
};

/// A seat of the waiting room.
class WaitingStation : public Station {
public:
    bool CanHostSimpleGames() const override { return false; }
    void FreeStation() override;
    bool AccessibleByHero() const override { return false; }
    void ErrorBlink() override {}
    void OnClickedSFX() override {}
    void OnPointerEnter() override;
    void OnPointerExit() override;
    std::string treatmentIcon() const override { return "sit"; }

protected:
    void CheckServiceSetUp() override {}
};
