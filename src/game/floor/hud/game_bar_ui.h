#pragma once

#include "framework/core/events/event_payloads.h"
#include "framework/services/windows/base_window.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine
class ScoreBar_InGame;
class ScoreBar_SilentTwin;

/// The bar of a running shift: its score, its clock, and the rule of when it may be paused. A bar that is
/// made in the frame in which another was forced to close, as for a new screen ratio, takes over that one's
/// shift.
class GameBarUI : public BaseWindow {
public:
    static void Describe(Type<GameBarUI>& type);

    bool PauseAllowed() const { return _pauseAllowed && !levelForbidPause; }
    void SetPauseAllowed(bool value) { _pauseAllowed = value; }
    void OnPauseButtonPressed();
    Ref<RectTransform> GetScoreFillRectangle() const;
    void ResetClock();
    void OnEndOfShift();
    void CloseGameUI() { Close(); }
    void ForceClose() override;

    Ref<ScoreBar_InGame> scoreBar;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { UpdateClock(); }
    void OnDisable() override;
    void OnFocusChanged(bool focused) override;

private:
    struct Handover;

    void TakeOver(const Handover& old);
    void OnLevelReady(Ref<Level> level);
    void OnStartOfService(Ref<Level> level);
    void OnScoreChanged(int score);
    void OnLevelOver();
    void OnPauseClicked();
    void AllowPause() { _pauseAllowed = true; }
    void ForbidPause() { _pauseAllowed = false; }
    void OnGiveTimeBonus(const TimeBonus& bonus);
    void UpdateClock();
    void SetClockPointer(float progress);
    Routine AnimateFill(float end, float duration);

    static inline std::shared_ptr<Handover> lastHandover;

    Ref<ScoreBar_SilentTwin> scoreBarGhost;
    Ref<Image> clockImage;
    Ref<Image> clockPointer;
    Ref<Image> clockGainedTimeFillImage;
    Color gainTimeColor = Color::Clear();
    Color looseTimeColor = Color::Clear();  ///< Once the gained time overlaps the elapsed time.
    Color rewardTimeColor{0, 1, 0, 1};
    CallbackList<> onTimeBonusMessage;
    Ref<Canvas> barCanvas;
    float blinkingAtPercentage = 0.8f;  ///< Of the level's duration, from 0 to 1.
    float blinkSpeed = 50;
    float blinkFactor = 10;
    Color blinkColor{1, 0, 0, 1};
    Color normalColor{0, 1, 0, 1};
    Ref<SceneObject> storyLevelBackground;
    Ref<SceneObject> challengeLevelBackground;
    Ref<SceneObject> mouse;
    bool updateClock = false;
    bool levelForbidPause = false;
    bool _pauseAllowed = false;
    bool shiftStarted = false;
    std::shared_ptr<Handover> inherited;  ///< Until the start, when the widgets below are ready for it.
};
