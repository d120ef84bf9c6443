#pragma once

#include "framework/core/components/singleton.h"
#include "game/guidance/tips/tip_definition.h"

namespace engine {
class SpriteRenderer;
}
class GameHint;
class Level;

/// The one arrow of a shift that points at the next useful tap when the player hesitates. Each hint kind asks
/// for it once its delay has passed; the highest priority gets it. The player can turn it off.
class HintManager : public Singleton<HintManager> {
public:
    static constexpr const char* globalShowHintsKey = "ShowHints";

    static void Describe(Type<HintManager>& type);

    /// For the selected profile; on by default.
    static bool GlobalShowHintsOption();
    static void SetGlobalShowHintsOption(bool value);

    /// Puts the shown arrow on its target again, after that has moved.
    void RecomputeArrowPosition();
    void RequestShowHint(const std::shared_ptr<GameHint>& hint);
    void RequestHideHint(const GameHint& hint);
    void HideHint();
    const std::vector<std::shared_ptr<GameHint>>& GetHints() const { return gameHints; }
    const std::vector<std::shared_ptr<GameHint>>& GetHintRequests() const { return hintRequests; }
    const std::shared_ptr<GameHint>& CurrentHint() const { return currentHint; }
    bool IsShowingHint() const { return showingHint; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void AddHint(std::shared_ptr<GameHint> hint);
    void OnStartOfShift(Ref<Level> level);
    void OnLevelFinished();
    void OnTutorialStarted();
    void OnIntroFinished();
    void ShowHint();
    void ShowArrowSprites(bool shown);

    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    std::vector<std::shared_ptr<GameHint>> gameHints;
    std::vector<std::shared_ptr<GameHint>> hintRequests;
    std::shared_ptr<GameHint> currentHint;
    bool active = false;
    bool showingHint = false;
};
