#pragma once

#include "framework/core/components/qxf_component.h"

class IUpgradable;

/// The upgrade shop, and what a profile has bought in each location.
class Shop : public QXFComponent {
public:
    struct Purchase {
        std::string identifier;
        int level = 0;
    };

    static Ref<Shop> Instance() { return instance; }
    /// Makes the shop from the game parameters' template, and raises `openShop`.
    static void StartShop();

    /// Applies every upgrade that the scenes' objects have or that was bought for them, and shows or hides
    /// them.
    static void LoadAndApplyLocationPurchases(const std::string& locationName);
    /// Leaves out entries that cannot be read.
    static std::vector<Purchase> LoadLocationPurchases(const std::string& locationName);
    /// Those with something to sell: the active ones, and all under the level's two main roots.
    static std::vector<Ref<IUpgradable>> FindAllUpgradables();

private:
    static inline Ref<Shop> instance;
};
