/*
 * Runs a minigame inside a cinematic and pays its score when the graph stops. The mixer only
 * watches the weights; the clip's behaviour pauses the director, starts the game and waits for the
 * event that ends it. That event resumes the director and sets `giveReward`, which `OnGraphStop`
 * later turns into a reward, so a game that never finished pays nothing.
 */
#include "game/cinematics/tracks/interactive/minigame_track.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/time/timeline_helpers.h"
#include "game/floor/hero/hero.h"
#include "game/investigation/minigames/mini_game.h"
#include "game/investigation/minigames/mini_game_preset.h"
#include "game/investigation/minigames/mini_game_window.h"

void CineMinigameBehaviour::Describe(Type<CineMinigameBehaviour>& type) {
    type.Field("minigame", &CineMinigameBehaviour::minigame);
    type.Field("preset", &CineMinigameBehaviour::preset);
    type.Field("fixScore", &CineMinigameBehaviour::fixScore);
    type.Field("scoreForHeart", &CineMinigameBehaviour::scoreForHeart);
    type.Field("rewardMessage", &CineMinigameBehaviour::rewardMessage);
}
REGISTER_TYPE(CineMinigameBehaviour);
REGISTER_TYPE(MinigameClip);
REGISTER_TYPE(MinigameMixerBehaviour);
REGISTER_TYPE(MinigameTrack);

const TypeInfo& MinigameTrack::ClipType() const {
    return TypeOf<MinigameClip>();
}

std::shared_ptr<TimelineBehaviour> MinigameTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<MinigameMixerBehaviour>();
}

void MinigameMixerBehaviour::OnFrame(const TimelineFrame& /*frame*/) {
    for (const MixerInput& input : Inputs()) {
        // Compared as doubles: a float weight of 0.9f widens to about 0.89999998 and doesn't pass
        // yet, while a full weight of 1 does.
        if (static_cast<double>(input.weight) >= 0.9) {
            input.As<CineMinigameBehaviour>().StartMinigame();
        }
    }
}

void CineMinigameBehaviour::StartMinigame() {
    // Called on each frame that the weight is high enough. `gameStarted` is never cleared here, so
    // a game that failed to open isn't tried again either.
    if (gameStarted || !minigame) {
        return;
    }
    minigame->SetChallengeScore(0);
    giveReward = false;
    // The track hands over no director, so the playing one is looked up, and this has to come
    // before the pause.
    director = TimelineHelpers::PlayingDirector();
    if (director) {
        director->Pause();
    }
    gameStarted = true;
    bool opened = false;
    // `opened` is a local captured by reference, so the callback has to run before `Run` returns;
    // the check below relies on that too.
    minigame->Run(nullptr, false, preset, [this, &opened](const Ref<MiniGameWindow>& window) {
        if (!window) {
            return;
        }
        opened = true;
        Ref<CanvasGroup> group = window->Find<CanvasGroup>();
        if (!group) {
            group = window->Owner()->Add<CanvasGroup>();
        }
        // The window stays fully visible whatever the cinematic's own groups do.
        group->ignoreParentGroups = true;
        group->SetAlpha(1);
        GameEventSystem::Events().miniGameFinished.AddListener(
            {this, &CineMinigameBehaviour::OnMiniGameFinished}, this);
    });
    if (!opened) {
        // Nothing would ever end it and play the cinematic again.
        LogError("The cinematic's minigame " + minigame->Name() + " could not be opened");
        if (director && director->GetState() == TimelineDirector::State::Paused) {
            director->Play();
        }
    }
}

void CineMinigameBehaviour::OnMiniGameFinished(const Ref<MiniGame>& game) {
    // The event is shared by all minigames, so the one that ended has to be compared with this
    // clip's own.
    if (game != minigame) {
        return;  // Another game's end is none of this clip's business.
    }
    giveReward = true;
    GameEventSystem::UnregisterFromAllEvents(this);
    if (!director) {
        // None was found at the start, so the lookup is made once more.
        director = TimelineHelpers::PlayingDirector();
    }
    if (director) {
        director->Play();
    }
}

void CineMinigameBehaviour::OnGraphStop() {
    // The exchange clears the flag as it reads it, so a second stop of the graph pays nothing
    // more.
    if (!std::exchange(giveReward, false) || !minigame) {
        return;
    }
    // With a `fixScore` of 10, a `scoreForHeart` of 5 and a final score of 3 this gives 10 + 5 * 3
    // = 25. The defaults of 0 and 1 pay the final score itself.
    const int value = fixScore + scoreForHeart * minigame->FinalScore();
    // A zero reward raises no event. Without a hero the reward is placed at the origin.
    if (value != 0) {
        const Ref<Hero> hero = Hero::Instance();
        GameEventSystem::Events().onReward.Invoke(GenericReward{
            RewardType::Score, rewardMessage, value, hero ? hero->GetTransform()->Position() : Vector3{}});
    }
}

void CineMinigameBehaviour::OnDestroyed() {
    // A level left in the middle of the game must not leave a dead clip to hear its end.
    GameEventSystem::UnregisterFromAllEvents(this);
}
