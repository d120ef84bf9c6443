#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

namespace engine {
class Animator;
}
class Service;
class Station;

/// Animates a station while a customer uses it.
class StationController : public QXFComponent {
public:
    enum class FollowDirection { forward, reverse, both };

    struct FollowPointTrigger {
        static void Describe(Type<FollowPointTrigger>& type);

        std::string triggerName;
        FollowDirection direction = FollowDirection::forward;
        int pointIndex = 0;  ///< -1 for any.
        /// Called at every point, whether the trigger fires or not.
        CallbackList<> onPointReached;
    };

    static void Describe(Type<StationController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// For its own customer, also sets up the animator.
    bool NotForMe(const Ref<Customer>& customer);
    void OnWorkStarted(const CustomerAndAnimation& work);
    void OnWorkFinished(const Ref<Customer>& customer);
    void OnStartedMoving(const Ref<Customer>& customer);
    void OnPointReached(const FollowPointsEventParams& reached);

    std::vector<Ref<Service>> services;
    bool inOrderList = true;  ///< Any of the customer's orders counts, not only the current one.
    Ref<Station> station;
    Ref<Animator> animator;
    std::string triggerWhenCustomerStartsWorking;
    std::string triggerWhenCustomerStopsWorking;
    std::string triggerWhenCustomerLeaves;
    std::string booleanCustomerHasService = "hasService";
    std::vector<FollowPointTrigger> triggerWhenCustomerReachesPoints;
    Ref<Customer> myCustomer;
};
