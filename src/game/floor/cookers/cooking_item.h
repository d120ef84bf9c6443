#pragma once

#include "game/floor/services/service_result.h"

class SelfCookingItemButton;

/// Something raw, which goes to the self-cooking buttons in place of the tray.
class CookingItem : public LootObject {
public:
    static void Describe(Type<CookingItem>& type);

    void Execute() override;
    /// Whether one of its cookers is free and knows it.
    bool CanExecute() override;
    /// For a cooker that is busy. However many are, the hero makes one mistake.
    void ReportRefusal(const Ref<GameButton>& cooker);

private:
    std::vector<Ref<SelfCookingItemButton>> cookers;  ///< All the enabled ones, unless content names some.
    bool refused = false;
};
