/*
 * Shows the sprite of a wanted service over a filler that empties as the time for quick service
 * runs out, and blinks an error image on a mistake. InitWithService sets up the service, the
 * countdown and the colours; OnUpdate then derives the fill from level time and invokes
 * onFillEmpty when it reaches zero. Clicks and hovering are passed on by way of customer, which
 * InitWithService does not set, so it has to be assigned separately.
 */
#include "game/characters/balloons/service_balloon.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/floor/services/service.h"
#include "game/floor/services/service_result.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

constexpr float kErrorPeakAlpha = 0.8f;

Color FillColorFor(const Ref<Service>& service) {
    const GameParameters& parameters = *GameParameters::Instance();
    // The special quick service wins over the game colours, so a hero service with a game still
    // gets the special colour when it is marked so.
    if (service->specialQuickService) {
        return parameters.specialQuickServiceColor;
    }
    const Ref<HeroService> byHero = service.As<HeroService>();
    if (byHero && byHero->HasGame()) {
        return byHero->result()->IsMiniGame() ? parameters.miniGameFillColor : parameters.simpleGameFillColor;
    }
    return parameters.defaultFillColor;
}

}  // namespace

void ServiceBalloon::Describe(Type<ServiceBalloon>& type) {
    type.Field("serviceImage", &ServiceBalloon::serviceImage);
    type.Field("balloonImage", &ServiceBalloon::balloonImage);
    type.Field("specialBalloonSprite", &ServiceBalloon::specialBalloonSprite);
    type.Field("quickServiceFiller", &ServiceBalloon::quickServiceFiller);
    type.Field("errorImage", &ServiceBalloon::errorImage);
    type.Field("twoServices", &ServiceBalloon::twoServices);
    type.Field("threeOrMoreServices", &ServiceBalloon::threeOrMoreServices);
    type.Field("onFillEmpty", &ServiceBalloon::onFillEmpty);
    type.Method("OnClic", &ServiceBalloon::OnClic);
    type.Method("OnPointerEnter", &ServiceBalloon::OnPointerEnter);
    type.Method("OnPointerExit", &ServiceBalloon::OnPointerExit);
}
REGISTER_TYPE(ServiceBalloon);

void ServiceBalloon::ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) {
    serviceImage->SetSprite(std::move(sprite));
}

void ServiceBalloon::InitWithService(Ref<Service> wanted, int servicesCount) {
    service = std::move(wanted);
    // The two markers add up: one service shows neither, two show the first, and three or more
    // show both.
    twoServices->SetActive(servicesCount > 1);
    threeOrMoreServices->SetActive(servicesCount > 2);
    OverrideEndTime(Service::forbidQuickService ? 0 : service->quickServiceTime);
    // A duration of 0 ends the countdown at the current level time, so the next update finds it
    // empty and still invokes onFillEmpty. The filler is cleared here already, so that it does not
    // show its old amount until then.
    if (Service::forbidQuickService) {
        quickServiceFiller->SetFillAmount(0);
    }
    // Lets a balloon that has already run out count down again; OverrideEndTime alone does not
    // clear this flag.
    fillIsEmpty = false;
    ChangeBalloonDisplayedSprite(service->GetBalloonSprite());
    ActivatePointable();
    SetFillerColor(FillColorFor(service));
    if (service->specialQuickService) {
        balloonImage->SetSprite(specialBalloonSprite);
    }
    // Comes last, so that listeners find the service, the countdown and the colour in place.
    GameEventSystem::Events().onServiceBalloonCreated.Invoke(Owner());
}

Ref<ServiceBalloon> ServiceBalloon::OverrideEndTime(int newDuration) {
    serviceStartTime = LevelScheduler::LevelTime();
    // The sum is made in double, so a long duration cannot overflow int while it is being added.
    serviceEndTime = TruncateToInt(static_cast<double>(serviceStartTime) + newDuration);
    fillDuration = static_cast<float>(newDuration);
    return this;
}

void ServiceBalloon::OnUpdate() {
    if (fillIsEmpty) {
        return;
    }
    const int timeLeft = serviceEndTime - LevelScheduler::LevelTime();
    fillIsEmpty = timeLeft <= 0;
    // With a fillDuration of 8000 and 6000 left, the fill is 0.75. The test for empty comes first
    // and also keeps a duration of 0 out of the division.
    quickServiceFiller->SetFillAmount(fillIsEmpty ? 0 : static_cast<float>(timeLeft) / fillDuration);
    if (fillIsEmpty) {
        onFillEmpty.Invoke();
    }
}

void ServiceBalloon::ReplaceWithFakeService(Ref<Sprite> sprite,
                                            const std::vector<Ref<Service>>* unavailableServices) {
    const auto isMine = [this](const Ref<Service>& listed) { return Service::AreEqual(listed, service); };
    // No list at all means that the sprite is replaced unconditionally, while an empty list
    // matches nothing and leaves the balloon as it is.
    if (!unavailableServices || std::ranges::any_of(*unavailableServices, isMine)) {
        ChangeBalloonDisplayedSprite(sprite ? sprite : service->GetBalloonSprite());
    }
}

void ServiceBalloon::SetFillerColor(Color color) {
    quickServiceFiller->SetColor(color);
}

void ServiceBalloon::DisplayMistake() {
    // A second mistake during a blink starts it over. Without the stop, two routines would write
    // the colour of errorImage at once.
    coErrorBlink.Stop();
    coErrorBlink = StartRoutine(ErrorBlink());
}

Routine ServiceBalloon::ErrorBlink() {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    const double seconds = parameters->oneBlinkDuration / 1000.0;
    serviceImage->SetColor(Color::White());
    for (int blink = 0; blink < parameters->numberOfBlinks; ++blink) {
        for (const double start = Time::Now(); Time::Now() < start + seconds;) {
            // Falls from 1 to 0 at the middle of the blink and rises back to 1, so the alpha goes
            // up and down in a triangle. For a blink of 400 ms, it is 0 at the start, 0.4 after
            // 100 ms, 0.8 after 200 ms and 0.4 again after 300 ms.
            const auto fromPeak = static_cast<float>(std::abs(2 * (Time::Now() - start) / seconds - 1));
            errorImage->SetColor(parameters->errorBlinkColor.WithAlpha(kErrorPeakAlpha * (1 - fromPeak)));
            co_await NextFrame();
        }
    }
    // The last frame of the loop rarely falls on the exact end of a blink, so a faint tint could
    // otherwise remain.
    errorImage->SetColor(parameters->errorBlinkColor.WithAlpha(0));
    serviceImage->SetColor(Color::White());
}

void ServiceBalloon::OnClic() {
    if (customer) {
        GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
    } else {
        LogError("Station balloon was clicked but it has no customer");
    }
}

void ServiceBalloon::OnPointerEnter() {
    if (!customer || !customer->currentStation) {
        return;
    }
    const bool isPersistent = customer->Parameters() && customer->Parameters()->IsPersistant();
    if (customer->currentStation->IsOccupied() && (isPersistent || customer->IsAskingForStation())) {
        customer->OnPointerEnter();
    } else {
        customer->currentStation->OnPointerEnter();
    }
}

void ServiceBalloon::OnPointerExit() {
    if (!customer || !customer->currentStation) {
        return;
    }
    if (customer->currentStation->IsOccupied() && customer->IsAskingForStation()) {
        customer->OnPointerExit();
    } else {
        customer->currentStation->OnPointerExit();
    }
}
