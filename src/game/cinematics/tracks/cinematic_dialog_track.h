#pragma once

#include "game/characters/balloons/dialog_balloon.h"
#include "game/cinematics/tracks/custom_track.h"

namespace engine {
class Sprite;
class Timeline;
}  // namespace engine

/// One spoken line of a cinematic, as a balloon over its figure or as a subtitle. Unless `doesntPause`, it
/// holds the director until the player taps past it (`dialogSkipped`).
class CinematicDialogBehaviour : public CharacterPlayableBehaviour {
public:
    static void Describe(Type<CinematicDialogBehaviour>& type);

    /// The playing director; the scene's first one, with a warning, if it was not handed over.
    Ref<TimelineDirector> director();
    /// No line opens while no cinematic plays.
    static bool SkippingCinematic();

    void OnCreated() override;
    void OnClipActive(const TimelineFrame& frame) override;
    void OnClipInactive(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    std::string textToDisplay;
    std::string localizationID;
    float anchorOffset = 0;
    int pointerIndex = 0;
    DialogBalloon::eTypeOfDialog TypeOfDialog = DialogBalloon::eTypeOfDialog::balloon;
    bool overrideMouthMovementOfCharacter = false;
    int moveMouthDuration = -1;  ///< Milliseconds of game time.
    bool upsideDown = false;
    std::string overrideAnchor;
    bool overrideBalloonType = false;
    int balloonTemplateIndex = 0;
    Ref<Sprite> characterSprite;
    std::string characterName;  ///< A text key: the caller of a phone line.
    std::string phoneTimeText;
    bool doesntPause = false;
    Ref<Timeline> timelineAsset;
    std::string hintButtonName;
    bool overrideWidth = false;
    int newWidth = 300;

    bool behaviourIsPlaying = false;
    bool dialogHasBeenSkipped = false;
    Ref<TimelineDirector> _director;

private:
    void OpenLine();
    void ShowBalloon(Character& character, const std::string& text);
    void OnDialogSkipped();
    Ref<Character> GetCharacter() const;
};

/// The authored settings of one line; see `CinematicDialogBehaviour`.
class CinematicDialogClip : public CharacterClip {
public:
    static void Describe(Type<CinematicDialogClip>& type);

    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;
    double DefaultDuration() const override { return kDefaultLength; }
    /// Whether it offers another timeline that this profile has not answered yet: once answered, the line is
    /// passed over, and skips go past it.
    bool MakesAnOffer() const;

    std::string textToDisplay;
    std::string localizationId;
    int pointerIndex = 0;
    float anchorOffset = 0;
    std::string overrideAnchor;
    bool moveMouthOfCharacter = false;
    bool upsideDown = false;
    bool doesntPause = false;
    bool overrideBalloonType = false;
    int balloonTemplateIndex = 0;
    DialogBalloon::eTypeOfDialog TypeOfDialog = DialogBalloon::eTypeOfDialog::balloon;
    Ref<Sprite> characterSprite;
    std::string characterName;
    std::string phoneTimeText;
    Ref<Timeline> timelineAsset;  ///< A line that offers it also stops a skip just before itself.
    std::string hintButtonName;
    bool overrideWidth = false;
    int newWidth = 300;
    int moveMouthDuration = 1000;  ///< Milliseconds.

    std::shared_ptr<CinematicDialogBehaviour> theBehaviour;

private:
    static constexpr double kDefaultLength = 0.5;  // Seconds.
};

/// Hands its track's figure to every line that has none yet.
class CinematicDialogMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;
};

/// The lines of one figure.
class CinematicDialogTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
