#pragma once

#include "framework/core/events/event_payloads.h"
#include "framework/services/windows/base_window.h"
#include "game/floor/hud/call_customer_ui.h"
#include "game/floor/hud/create_customer_ui.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine
class ScoreBar_InGame;
class ScoreBar_SilentTwin;

/// The bar of a running shift: its score, its clock, and the rule of when it may be paused.
class GameBarUI : public BaseWindow {
public:
    /// What a bar leaves to the one that replaces it for a new screen ratio.
    struct Handover {
        bool wasInShift = false;
        bool updateClock = false;
        bool pauseAllowed = false;
        float clockFill = 0;
        CallCustomer_UI::ShiftState callButton;
        CreateCustomer_UI::ShiftState callGauge;
    };

    static void Describe(Type<GameBarUI>& type);

    bool PauseAllowed() const { return _pauseAllowed && !levelForbidPause; }
    void SetPauseAllowed(bool value) { _pauseAllowed = value; }
    void OnPauseButtonPressed();
    Ref<RectTransform> GetScoreFillRectangle() const;
    void ResetClock();
    void OnEndOfShift();
    void CloseGameUI() { Close(); }

    /// Take it before this bar is closed.
    Handover HandOver() const;
    /// Catches up with the level, whose events a new bar has missed.
    void TakeOver(const Handover& old);

    Ref<ScoreBar_InGame> scoreBar;

protected:
    void OnEnable() override;
    void OnUpdate() override { UpdateClock(); }
    void OnDisable() override;
    void OnFocusChanged(bool focused) override;

private:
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
};
