#pragma once

#include "engine/data/content_files.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "support/engine_test.h"

/// An endless shift in the room of `tests/play/content/parlour`, to which the test brings the customers.
class ParlourTest : public EngineTest {
protected:
    /// The names of a kind of station and of a service.
    using Orders = std::vector<std::pair<std::string, std::string>>;

    ParlourTest() {
        ContentFiles::AddFolder("tests/play/content/parlour");
        LoadObjects(R"([{"template": "templates/audio"}])");
        events.requestOpenLoadingScreen.Observe([this] { events.loadingScreenOpened.Invoke(); });
        events.requestCloseLoadingScreen.Observe([this] { events.loadingScreenClosed.Invoke(); });
        const int& shifts = Count(events.startOfShift);
        GameStart::Instance();
        RunUntil([&] { return shifts > 0; });
        RunFrames(2);
    }

    static Ref<StationParameters> Kind(const std::string& name) {
        return Assets::Load<StationParameters>("parlour:" + name);
    }
    static Ref<Station> At(std::string_view name) { return Named<Station>(name); }

    static std::shared_ptr<CustomerParameters> Wanting(const Orders& orders, int hearts = 1) {
        const auto parameters = std::make_shared<CustomerParameters>();
        parameters->initialMood = hearts;
        for (const auto& [station, service] : orders) {
            const auto order = parameters->orderList.emplace_back(new CustomerParameters::Order);
            order->station = Kind(station);
            order->service = Assets::Load<Service>("parlour:" + service);
        }
        return parameters;
    }

    static Ref<Customer> Enter(const Orders& orders = {{"Table", "Chat"}}, int hearts = 1) {
        return CustomerSpawner::Instance()->Spawn(Wanting(orders, hearts));
    }

    /// One who has just sat down and asks for its first station.
    static Ref<Customer> Seated(const Orders& orders = {{"Table", "Chat"}}, int hearts = 1) {
        const Ref<Customer> customer = Enter(orders, hearts);
        RunUntil([&] { return customer->IsAskingForStation(); });
        return customer;
    }

    /// Taps the customer and then the station.
    static void Send(const Ref<Customer>& customer, std::string_view station) {
        customer->currentStation->OnClicked();
        At(station)->OnClicked();
    }

    /// One who has just begun to ask for the hero there.
    static Ref<Customer> AskingAt(std::string_view station, const Orders& orders = {{"Table", "Chat"}},
                                  int hearts = 1) {
        const Ref<Customer> customer = Seated(orders, hearts);
        Send(customer, station);
        RunUntil([&] { return customer->RequiresHero(); });
        return customer;
    }

    /// Returns the milliseconds of level time that it took; throws after a minute.
    static int RunUntil(const std::function<bool()>& condition) {
        const int start = LevelScheduler::LevelTime();
        for (int frame = 0; !condition(); ++frame) {
            if (frame * kFrame > 60) {
                throw std::runtime_error("what the test waited for did not happen");
            }
            RunFrames();
        }
        return LevelScheduler::LevelTime() - start;
    }

    /// How often the event is raised from now on.
    const int& Count(CoreEventBase& event) {
        int& count = counts.emplace_back();
        event.Observe([&count] { ++count; });
        return count;
    }

    /// Milliseconds by which a few frames and fixed steps may shift a moment.
    static constexpr int kSlack = 80;

    EventHolder& events = GameEventSystem::Events();

private:
    std::deque<int> counts;
};
