#pragma once

#include "game/cinematics/tracks/custom_track.h"

class MiniGame;
class MiniGamePreset;

/// Runs one of the investigation's minigames in the middle of a cinematic, holds the cinematic until it ends,
/// and pays its score when the cinematic is over.
class CineMinigameBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineMinigameBehaviour>& type);

    void OnGraphStop() override;
    void OnDestroyed() override;
    void StartMinigame();

    Ref<MiniGame> minigame;
    Ref<MiniGamePreset> preset;
    int fixScore = 0;
    int scoreForHeart = 1;
    std::string rewardMessage;

    Ref<TimelineDirector> director;
    bool gameStarted = false;
    bool giveReward = false;

private:
    void OnMiniGameFinished(const Ref<MiniGame>& game);
};

class MinigameClip : public SettingsClip<CineMinigameBehaviour, ClipAsset> {};

/// Starts each clip's minigame once its weight reaches 0.9.
class MinigameMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;
};

class MinigameTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
