#pragma once

#include "framework/services/debug/base_cheat_manager.h"

/// The game's debug menu.
class CheatManager : public BaseCheatManager {
public:
    /// Made on first use, and kept across loads.
    static Ref<CheatManager> Instance();

protected:
    void OnStart() override;
    std::shared_ptr<CallBuilder> GetBuilder(std::shared_ptr<const CheatInfo> cheatInfo) override;
    bool ShouldShowCategory(CheatCategory category) const override;

private:
    static inline Ref<CheatManager> instance;
};

/// Keeps the minigame launcher open, in a scene for trying minigames.
class MiniGameCheatLauncher : public QXFComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenLauncher();
};
