#pragma once

#include "framework/core/components/singleton.h"

class BasePopupDialog;
class Level;

/// The status of ads. No ad network is attached, so none ever plays and every wait on it ends at once.
class AdsManager : public Singleton<AdsManager> {
public:
    enum class AdsStatus {
        NotUsingAds,
        AdPlaying,
        AdPlayed,
        AdSkipped,
        CapReached,
        NotLoadedYet,
        NetworkError,
        OtherError
    };

    /// Waits while an ad plays.
    class AdsProgress : public WaitCondition {
    public:
        explicit AdsProgress(Ref<AdsManager> manager) : manager(std::move(manager)) {}

        AdsStatus Status() const { return manager ? manager->Status() : AdsStatus::NotUsingAds; }
        bool keepWaiting() override { return Status() == AdsStatus::AdPlaying; }

    private:
        Ref<AdsManager> manager;
    };

    static void Describe(Type<AdsManager>& type);

    AdsStatus Status() const { return UseAdsRemoteValue ? _status : AdsStatus::NotUsingAds; }
    void SetStatus(AdsStatus status) { _status = status; }
    std::shared_ptr<AdsProgress> Progress();

    Routine ShowAd(Ref<Level> level, bool isRewardedVideoAd);
    void ShowRewardedVideoAd(const Ref<Level>& /*level*/) {}
    void ShowInterstitialAd(const Ref<Level>& /*level*/) {}
    /// Shows the network-error dialog and waits for it to close; ends at once if it is open already.
    static Routine WarnAboutAdsProblem();
    void ToggleAdsInternal() { UseAdsRemoteValue = !UseAdsRemoteValue; }

    // Debug commands, and the label of the first.
    static void ShowAdsRemoteValue();
    static void TestAd();
    static std::string DisplayShowAddsRemoteValue();

    bool UseAdsRemoteValue = true;  ///< Whether the remote switch allows ads.

protected:
    void OnCreate() override;

private:
    static void CloseErrorDialog();

    static inline Ref<BasePopupDialog> errorDialog;
    AdsStatus _status = AdsStatus::NotUsingAds;
    std::shared_ptr<AdsProgress> _progress;
};
