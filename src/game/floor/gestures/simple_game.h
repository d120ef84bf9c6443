#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/floor/gestures/gesture_parameters.h"
#include "game/floor/services/result_game.h"

class SimpleGameRunner;
namespace engine {
class Camera;
}

/// Ties a run of a gesture game to whoever it is played for.
class ISimpleGameDataProvider {
public:
    virtual ~ISimpleGameDataProvider() = default;
    virtual void OnStartGame() = 0;
    /// The deadline is in milliseconds of level time, and 0 for none.
    virtual void OnEndGame(int quickActionDeadLine) = 0;
    virtual void OnNewGesture(int index, const Ref<BaseGesture>& gesture) = 0;
    virtual Ref<BaseGesture> GetTemplate(GestureType gestureType) = 0;
};

/// Holds a customer still during its game, shows the gestures at its station, and rewards a quick finish.
class CustomerSimpleGameDataProvider : public ISimpleGameDataProvider {
public:
    explicit CustomerSimpleGameDataProvider(Ref<Customer> customer) : customer(std::move(customer)) {}

    void OnStartGame() override;
    void OnEndGame(int quickActionDeadLine) override;
    void OnNewGesture(int index, const Ref<BaseGesture>& gesture) override;
    Ref<BaseGesture> GetTemplate(GestureType gestureType) override;

private:
    /// The gap kept between a gesture and Kessa's head, as a share of the screen's height: enough for her to
    /// lean in as she works.
    static constexpr float kClearOfTheHero = 0.03f;
    /// The share of the guest's breadth on screen kept between a moved gesture's middle and either side.
    static constexpr float kWithinTheBody = 0.25f;

    void StandClearOfTheHero(BaseGesture& gesture, const Camera& camera) const;

    Ref<Customer> customer;
};

/// A gesture game: gestures that the player makes one after another.
class SimpleGame : public ResultGame {
public:
    static void Describe(Type<SimpleGame>& type);
    static void FinishSimpleGame();

    int GetMaxMoodGain() const override;
    Ref<SimpleGameRunner> Play(std::shared_ptr<ISimpleGameDataProvider> dataProvider);
    void PlayFor(const Ref<Customer>& customer) override;

    int quickActionTime = 4000;  ///< Milliseconds of level time from the start; 0 for no quick action.
    std::vector<GestureParameters> gesturesParameters;
};

/// One run of a gesture game. Its object stays until the level is cleared.
class SimpleGameRunner : public QXFComponent {
public:
    void Execute(const Ref<SimpleGame>& game, std::shared_ptr<ISimpleGameDataProvider> provider);
    /// Closes the open gesture; the game never ends.
    void Cancel();
    const std::shared_ptr<ISimpleGameDataProvider>& dataProvider() const { return _dataProvider; }
    /// A game has begun and has neither ended nor been cancelled: the player is at work on it.
    static bool AnyPlaying();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NextGesture();
    Routine StartGestureAfter(int delay);
    void StartGesture();
    void EndGame();
    void OnClearLevel();

    Ref<SimpleGame> simpleGame;
    int current = 0;              ///< The next gesture.
    int quickActionDeadLine = 0;  ///< Milliseconds of level time.
    std::shared_ptr<ISimpleGameDataProvider> _dataProvider;
    Ref<BaseGesture> currentGesture;
    bool playing = false;
};
