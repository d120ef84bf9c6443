#pragma once

#include "game/flow/challenges/challenge_base.h"

namespace engine {
class SpriteRenderer;
}

class MiniGame;

/// A day's minigames, one after another, against the level's clock, which runs on through them. Two in a row
/// are never the same one, unless there is only one.
class ChallengeMinigames : public ChallengeBase {
public:
    static void Describe(Type<ChallengeMinigames>& type);

    void Initialize() override;
    Routine Play(Ref<Level> level) override;
    void SanityCheck() override;

    std::vector<Ref<MiniGame>> gamesToLaunch;
    int betweenGamesDelay = 125;  ///< Milliseconds of level time.
    Ref<SpriteRenderer> challengeBackground;
};
