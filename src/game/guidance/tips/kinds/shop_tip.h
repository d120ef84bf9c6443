#pragma once

#include "game/guidance/tips/tip_definition.h"

namespace engine {
class Sprite;
}
class CustomerLevel;
class UnlockPopup;

/// Presents the upgrade shop, once, in the shop of a given level.
class ShopTip : public TipDefinition {
public:
    static void Describe(Type<ShopTip>& type);

protected:
    void InternalInit(EventHolder& events) override;
    Ref<Tip> DoOpen(const TipCorners& corners) override;

private:
    void OnStartOfShop();
    Routine RequestAfterDelay();
    void OnPopupClosed();
    void ShowHiddenAgain();

    Ref<CustomerLevel> level;
    Ref<UnlockPopup> popup;
    std::string title;          ///< A text key.
    std::string secondMessage;  ///< A text key.
    Ref<Sprite> sprite;
    int delay = 0;  ///< Milliseconds of game time.
    std::string hideThis = "BottomBarBackground";
    Ref<SceneObject> hidden;
};
