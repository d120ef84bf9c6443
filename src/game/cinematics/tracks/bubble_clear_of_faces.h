#pragma once

#include "framework/core/prelude.h"

class Character;
class DialogBalloon;

/// Set on a spoken line's bubble: slides the bubble along its pointer, whose tip stays over the speaker, to
/// the side where it hides nobody's face, nor runs off the screen. The line's own side goes first; the bubble
/// settles once it has opened, and does not wander while the line is read.
class BubbleClearOfFaces : public Component {
public:
    static void Describe(Type<BubbleClearOfFaces>& type);

    void Follow(const Ref<DialogBalloon>& line, const Ref<Character>& speaker, float offset);

protected:
    void OnLateUpdate() override;

private:
    void ChooseSide();

    Ref<DialogBalloon> balloon;
    Ref<Character> speakerFigure;
    float ownOffset = 0;
    bool settled = false;
};
