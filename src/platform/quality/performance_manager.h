#pragma once

#include "framework/core/components/singleton.h"
#include "framework/core/saves/saved_values.h"

/// Applies the saved graphics preset. Until that is settled, it measures the frame rate in busy shifts and
/// steps the preset until the rate lies between `minFPS` and `maxFPS`.
class PerformanceManager : public AutoSingleton<PerformanceManager> {
public:
    /// Stored as decimal text.
    class SavedQuality : public SavedPlayerData<int> {
    public:
        SavedQuality();
    };

    static void Describe(Type<PerformanceManager>& type);

    /// From 0 to `MaxQuality`, whatever was saved.
    static int CurrentQuality();
    static void SetCurrentQuality(int quality);
    static int MaxQuality();
    static bool IsHD() { return CurrentQuality() > 0; }
    static bool IsProbing();
    static void SetIsProbing(bool probing);
    /// The player's choice, which ends the probing.
    static void UserSetQuality(bool high);
    static void UserSetQuality(float quality);

    /// While probing, the rate is not capped.
    static void SetTargetFrameRate(int rate);
    /// The most rows that are drawn; the picture is scaled to the window.
    static void SetResolution(int height);

    void ApplyQuality();
    void ApplyTargetFrameRate() const { SetTargetFrameRate(handheldFrameRate); }
    void SetUpProbing(bool startImmediately);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void DescribeCheats(Type<PerformanceManager>& type);
    static void RetryAutoQuality();
    static void SetMinFPS(int fps);
    static void SetMaxFPS(int fps);
    static std::string MinFPS();
    static std::string MaxFPS();

    void OnCustomerSpawned();
    void OnClearLevel() { pauseQualityProbing = true; }
    Routine ProbeQuality();
    int QualityFor(int fps) const;

    int handheldFrameRate = 30;
    int vSyncCount = 2;
    float probeDuration = 10;  ///< Seconds of real time.
    int minFPS = 27;
    int maxFPS = 45;
    int minimumCustomerToStartProbing = 3;
    bool pauseQualityProbing = false;
    RoutineHandle probing;
};
