#pragma once

#include "framework/core/prelude.h"
#include "platform/sdk/types.h"

class AchievementDefinition;
class Level;

/// Starts the publisher's SDK, or a local front end in a build without it.
class SdkBootstrap {
public:
    class FrontEndBase;
    /// Called once, when the game may leave the boot scene.
    using OnInited = Action<>;

    /// With SDKs disabled, `onInited` is called inside the call.
    static void Init(OnInited onInited);
    static std::shared_ptr<FrontEndBase> CreateFrontEnd(OnInited onInited);
    /// Before `Init`, this makes a front end that never starts.
    static std::shared_ptr<FrontEndBase> FrontEnd();

    /// True if a promotion runs and `onFinished` will be called when it has closed; false if the caller goes
    /// on at once and `onFinished` is not called.
    static bool CheckPreCreditsPromotion(Action<> onFinished);
    /// Whether the support button leads anywhere: to the publisher, or to the support address, which is a
    /// setting and empty until it is set. It makes no front end.
    static bool OffersSupport();
    static void PostCreditsPromotion();

    /// Made by `Init`.
    static inline std::optional<qvsdk::Config> config;

private:
    static inline std::shared_ptr<FrontEndBase> frontEnd;
};

/// The moments of the game that the publisher is told of.
class SdkBootstrap::FrontEndBase : public Tracked {
public:
    FrontEndBase();

    virtual bool CheckPreCreditsPromotion(Action<> /*onFinished*/) { return false; }
    virtual void OnMainMenu() {}
    virtual void OnResultScreen(Ref<Level> /*level*/) {}
    virtual void OnLevelStarted(Ref<Level> /*level*/) {}
    virtual void OnAchievement(Ref<AchievementDefinition> /*achievement*/) {}
    virtual void OnVRAXAppClicked() {}
    virtual void OnSupportButtonClicked();
    virtual void PostCreditsPromotion() {}

    void RegisterEvents();
    void UnregisterFromAllEvents();

private:
    std::string supportURL;
};

/// The front end of a build without SDKs: it talks to nothing.
class LocalFrontEnd : public SdkBootstrap::FrontEndBase {};
