#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine
class MiniGameTopBar_UI;
class MiniGameWindow;

/// The countdown's bar, with a heart marker at each threshold that goes dark once the time left falls below
/// it.
class MiniGameTimer_UI : public Component {
public:
    static void Describe(Type<MiniGameTimer_UI>& type);

    void InitWithHeartTimes(const std::vector<int>& heartTimes, int totalTime,
                            const Ref<MiniGameTopBar_UI>& bar);
    void UpdateWithTimeLeft(int timeLeft);
    /// Where the bar's fill ends, in the world.
    Vector2 CursorPosition() const;
    float WantedFillAmount() const { return wantedFillAmount; }
    const std::map<int, Ref<SceneObject>>& Hearts() const { return hearts; }

private:
    Routine UpdateFill();

    Ref<SceneObject> timerHeartTemplate;
    Ref<Image> timerFillImage;
    float fillSpeed = 0;                     ///< Fill a second; 0 or less jumps.
    std::map<int, Ref<SceneObject>> hearts;  ///< By threshold, in milliseconds.
    int totalTime = 0;                       ///< Milliseconds.
    Vector2 left;
    Vector2 right;
    Ref<MiniGameTopBar_UI> topBar;
    float wantedFillAmount = 1;
};

/// The bar above a minigame: its timer, the node picture and the close button.
class MiniGameTopBar_UI : public QXFComponent {
public:
    static void Describe(Type<MiniGameTopBar_UI>& type);

    void InitWithTimes(const std::vector<int>& heartTimes, int totalTime, const Ref<MiniGameWindow>& window);
    void UpdateWithTimeLeft(int timeLeft);
    /// The close button's tap.
    void CloseMinigame();
    void ActivateCloseButton();
    Vector2 CursorPosition() const;

    bool HasInit() const { return hasInit; }
    bool BeginMinigame() const { return beginMinigame; }
    const Ref<Image>& NodeImage() const { return nodeImage; }
    const Ref<Button>& CloseButton() const { return closeButton; }
    const Ref<MiniGameTimer_UI>& Timer() const { return timer_UI; }

protected:
    void OnEnable() override;

    Ref<MiniGameWindow> minigameWindow;
    bool hasInit = false;        ///< The countdown may run.
    bool beginMinigame = false;  ///< The minigame has begun: its tutorial may show.

private:
    Ref<MiniGameTimer_UI> timer_UI;
    Ref<Button> closeButton;
    Ref<Animator> closeButtonAnimator;
    Ref<Image> nodeImage;
};

/// A top bar whose own opening animation starts the countdown, by the events `BeginTimer` and `HideHero`.
class MiniGameTopBar_UI_ZQ : public MiniGameTopBar_UI {
public:
    static void Describe(Type<MiniGameTopBar_UI_ZQ>& type);

    void BeginTimer();
    void HideHero(float delay);

protected:
    void OnEnable() override {}
};
