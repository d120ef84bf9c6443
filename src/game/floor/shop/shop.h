#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class AudioMixerGroup;
class Canvas;
class Label;
}  // namespace engine

class IUpgradable;
class ShopButton;

/// The visit before a shift in which the room's objects wear price tags, and what a profile has bought in
/// each location.
class Shop : public QXFComponent {
public:
    struct Purchase {
        static constexpr char upgradableSeparator = ';';
        static constexpr char PurchaseSeparator = ',';

        std::string upgradable_Identifier;
        int upgradable_CurrentUpgradeLevel = 0;
    };

    static void Describe(Type<Shop>& type);

    static Ref<Shop> Instance() { return instance; }
    /// Makes the shop from the game parameters' template, and raises `openShop`.
    static void StartShop();
    /// Does nothing if the player cannot pay.
    void BuyUpgradeFromShopButton(Ref<ShopButton> shopButton);
    void OnShopPlayButtonPressed();

    /// Applies every upgrade that the scenes' objects have or that was bought for them, and shows or hides
    /// them.
    static void LoadAndApplyLocationPurchases(const std::string& locationName);
    /// Leaves out entries that cannot be read.
    static std::vector<Purchase> LoadLocationPurchases(const std::string& locationName);
    static void SaveLocationPurchases(const std::string& locationName,
                                      const std::vector<Purchase>& purchases);
    /// Those with something to sell: the active ones, and all under the level's two main roots.
    static std::vector<Ref<IUpgradable>> FindAllUpgradables();
    /// Without those that the current level hides.
    static std::vector<Ref<IUpgradable>> FindValidUpgradables();

    /// The canvas that the shop draws on, which pop-ups of the shop share.
    Ref<Canvas> ShopCanvas() const { return shopCanvas; }

    // Debug commands, for while the shop is open.
    static void ShopBuyEverything();
    static void ShopReset();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsOpen();
    static std::vector<Purchase> GeneratePurchaseList();

    void InitShop();
    void FindPurchasables();
    void GenerateShopUI();
    void RefreshShopAfterMoneyChange();
    void RefreshShopButtons();
    void RemoveShopButton(const Ref<ShopButton>& shopButton);
    void RemoveAllShopButtons();
    void ShoppingFinished();

    static inline Ref<Shop> instance;

    Ref<ShopButton> upgradePriceTagTemplate;
    Ref<Canvas> shopCanvas;
    Ref<Label> textLevelNumber;
    Ref<Label> textMoneyNumber;
    Ref<AudioMixerGroup> audioMixerGroup;
    Ref<Transform> upgradablesParent;  ///< Of the tags.
    std::vector<Ref<ShopButton>> shopButtons;
    std::vector<Ref<IUpgradable>> upgradables;  ///< What this visit offers.
};
