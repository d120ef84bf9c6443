#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/characters/animation/timed_animation.h"

namespace engine {
class Animator;
class CanvasGroup;
class Label;
}  // namespace engine
class Character;
class FacialExpression;
class MiniGame;
class MiniGameWindow;

/// The panel that explains a minigame on its first run, with a figure that shows how.
class MinigameTutorial : public QXFComponent {
public:
    /// What a window's panel shows.
    struct MinigameTutorialInfo {
        static void Describe(Type<MinigameTutorialInfo>& type);

        std::string text;          ///< A localization key; "_PC" is added for the mouse.
        Ref<Character> character;  ///< A template.
        std::vector<TimedAnimation> animations;
        Ref<FacialExpression> facialExpression;
        int moveMouthDuration = 0;  ///< Milliseconds.
        Vector3 characterPosition;
        Vector3 characterRotation;                          ///< Euler degrees.
        std::vector<Ref<SceneObject>> additionalTutorials;  ///< Templates of hint overlays.
    };

    static void Describe(Type<MinigameTutorial>& type);

    using QXFComponent::Init;
    void Init(const MinigameTutorialInfo& info, bool mouseAndFingersControls,
              const Ref<MiniGameWindow>& window);

private:
    Routine PlayAnimations(Ref<Character> figure, std::vector<TimedAnimation> animations);

    Ref<Label> message;
    Ref<Transform> characterParent;
};

/// A hint drawn over a minigame, which fades out when the player acts and comes back after a pause.
class MinigameAdditionalTutorial : public Component {
public:
    static void Describe(Type<MinigameAdditionalTutorial>& type);

    void StartFadeOut();
    void CompletelyDisable(Ref<MiniGame> minigame);
    void CompletelyDisable();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine FadeOut();
    void FadeIn();

    float reapparitionTime = 5;  ///< Seconds.
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> animator;
    bool disabled = false;
    bool forceFirstAnimation = false;
    float animationTime = 0;  ///< Seconds of the first animation still to play.
    bool hasWait = false;
};

/// A point that eases toward a target at a steady speed.
struct MiniGameCursor {
    static void Describe(Type<MiniGameCursor>& type);

    void Init();
    void SetTargetPosition(Vector2 point);
    void Update(float deltaTime);
    void SetDirectPosition(Vector2 point);

    Ref<Transform> transform;
    float speed = 1;  ///< Units a second.
    Vector3 target;
};
