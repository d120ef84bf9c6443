#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Animator;
class FontMaterial;
class Label;
}  // namespace engine

/// One star or diamond on a score bar.
class ScoreBarStar : public QXFComponent {
public:
    static void Describe(Type<ScoreBarStar>& type);

    void Unlock();
    /// The fill has reached it, and it waits for its objective.
    void Prepare(int starId);
    void SetScore(int value);
    /// In this marker's own space.
    Vector2 GetStarCenter() const;
    void ShowStar(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WriteScore();

    Ref<SceneObject> filledImage;
    Ref<Animator> animator;
    Ref<Label> scoreText;
    bool changeTextColorIfUnlocked = false;
    Ref<FontMaterial> unlockedTextMaterial;
    std::optional<int> score;  ///< Written in `scoreText`, again in another language's grouping.
};
