/*
 * Plays intro timelines made of pop-up clips and checks how plain windows, typed captions,
 * multiple choices and clues pause the director and let it go on. The fixture writes a small
 * template for each kind and the parameter assets they are handed, and notes the pop-up events by
 * name in a running order. A test usually adds the overlay canvas, plays its clips, lets game time
 * pass and then reads the window shown and the director's state. Clips that cannot open or carry
 * unfit parameters are covered too, since they must not leave the cinematic stuck. Some tests also
 * run the content check, which reports such clips to authors.
 */
#include "cinematic_test.h"
#include "engine/data/content_check.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/characters/balloons/subtitle_manager.h"
#include "game/cinematics/popups/cine_multiple_choice_popup.h"
#include "game/cinematics/popups/cine_popup_parameters.h"
#include "game/cinematics/popups/clue_popup.h"
#include "game/cinematics/popups/typewriter_popup.h"

namespace {

/// A director playing an intro of pop-up clips, over an overlay canvas.
class PopupClipsTest : public CinematicTest {
protected:
    PopupClipsTest() {
        WriteContent("templates/test/popup.template.json", R"({"template": "templates/ui/window",
            "components": {"CinePopupWindow": {}}})");
        // The caption's delays, 0.1 seconds a letter and 1 second before closing, are what the
        // timings in the caption tests are reckoned from.
        WriteContent("templates/test/caption.template.json", R"({"template": "templates/ui/window",
            "components": {"TypewriterPopup": {"downLeftText": "Text", "letterDelay": 0.1, "closeTime": 1}},
            "children": [{"name": "Text", "rect": "fill", "components": {"Label": {}}}]})");
        // Three buttons, one more than the answers below, so that a button without an answer can
        // be tested. All start at alpha 0, which lets a test see whether an answer has come in
        // yet.
        WriteContent("templates/test/choice.template.json", R"({"template": "templates/ui/window",
            "components": {"CineMultipleChoicePopup": {"choiceButtons": ["A", "B", "C"], "tweenDuration": 0.2}},
            "children": [
              {"name": "A", "rect": "fill", "components": {"Image": {}, "Button": {}, "CanvasGroup": {"alpha": 0},
                "InterrogationChoiceButton": {"button": ".", "text": "Label", "canvasGroup": "."}},
               "children": [{"name": "Label", "rect": "fill", "components": {"Label": {}}}]},
              {"name": "B", "rect": "fill", "components": {"Image": {}, "Button": {}, "CanvasGroup": {"alpha": 0},
                "InterrogationChoiceButton": {"button": ".", "text": "Label", "canvasGroup": "."}},
               "children": [{"name": "Label", "rect": "fill", "components": {"Label": {}}}]},
              {"name": "C", "rect": "fill", "components": {"Image": {}, "Button": {}, "CanvasGroup": {"alpha": 0},
                "InterrogationChoiceButton": {"button": ".", "text": "Label", "canvasGroup": "."}},
               "children": [{"name": "Label", "rect": "fill", "components": {"Label": {}}}]}]})");
        // No test puts a character called Nobody in the scene, so the second answer is the one
        // whose speaker cannot be found.
        WriteContent("cine/answers.asset.json",
                     R"({"$class": "CineMultipleChoicePopupParameters", "choices": [
            {"choiceButtonLocalizationID": "yes", "choiceOutcomeLocalizationID": "said yes", "characterName": "Teo"},
            {"choiceButtonLocalizationID": "no", "choiceOutcomeLocalizationID": "said no", "characterName": "Nobody"}]})");
        WriteContent("templates/test/clue.template.json", R"({"template": "templates/ui/window",
            "components": {"CluePopup": {"clueName": "Name", "clueImage": "Picture"}},
            "children": [{"name": "Name", "rect": "fill", "components": {"Label": {}}},
                         {"name": "Picture", "rect": "fill", "components": {"Image": {}}}]})");
        WriteContent("cine/square.svg",
                     R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
        // One asset is complete, and one is of the right kind but names no clue.
        WriteContent("cine/clue.asset.json", R"({"$assets": {
            "tape": {"$class": "Clue", "clueName": "CLUE_Tape", "clueSprite": "cine/square.svg"},
            "found": {"$class": "CluePopupParameters", "clueToUnlock": ":tape"},
            "empty": {"$class": "CluePopupParameters"}}})");
        Listen(events.cinematicPopupOpened, "popupOpened");
        Listen(events.cluePopupOpened, "clueOpened");
        Listen(events.cluePopupClosed, "clueClosed");
        Listen(events.dialogSkipped, "dialogSkipped");
    }

    // The press and the release each get a frame of their own, so that the game sees the button go
    // down before it comes up.
    static void Tap() {
        Input::FeedButton(PointerButton::Primary, true);
        RunFrames(1);
        Input::FeedButton(PointerButton::Primary, false);
        RunFrames(1);
    }

    // Kept out of the constructor because one test needs a scene in which pop-ups have no canvas
    // to open on.
    void Overlay() {
        LoadObjects(
            R"([{"name": "Canvas_Overlay", "rect": "fill", "components": {"Canvas": {}, "HitTester": {}}}])");
    }

    // Wraps the clips in a single pop-up track. Their starts are seconds on the timeline, which
    // stands still while the director is paused, so later clips come that much later in running
    // time.
    void Play(const std::string& clips, double duration = 4) {
        WriteTimeline("intro", R"({"$class": "CineOpenPopupTrack", "clips": [)" + clips + "]}", duration);
        Hold("intro");
        Request(eCinematicToPlay::intro);
    }

    // Gives null both when there is no such window and when there is one that is not shown, so a
    // false result does not prove that the window was destroyed.
    template <class T>
    Ref<T> Shown() const {
        const Ref<T> window = FindOfType<T>();
        return window && window->IsShown() ? window : nullptr;
    }

    // Speaks of the cinematic's own director only; a test with a second director has to ask that
    // one itself.
    TimelineDirector::State State() const { return Director()->GetState(); }
};

TEST_F(PopupClipsTest, APausingClipHoldsTheCinematicUntilItsPopupClosesAndAnotherLetsItRunOn) {
    Overlay();
    Play(R"({"start": 0.5, "duration": 1, "popup": "@templates/test/popup", "pauseCinematic": true},
            {"start": 2, "duration": 1, "popup": "@templates/test/popup"})");
    RunSeconds(1);
    const Ref<CinePopupWindow> popup = Shown<CinePopupWindow>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetTransform()->Parent()->Owner()->Name(), "Canvas_Overlay");
    EXPECT_EQ(State(), TimelineDirector::State::Paused);
    // The timeline stays at about 0.5 however long this runs, so the clip at 2 cannot start yet.
    RunSeconds(2);
    EXPECT_EQ(State(), TimelineDirector::State::Paused) << "the time past the clip does not reopen it";
    popup->Close();
    // From about 0.5 the two seconds lead past the second clip's start at 2 but not to its end at
    // 3, so its window is still open.
    RunSeconds(2);
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    EXPECT_TRUE(Shown<CinePopupWindow>()) << "the second pop-up opened";
    EXPECT_EQ(State(), TimelineDirector::State::Playing) << "and does not hold the cinematic";
    EXPECT_EQ(order, "loaded introStarted close popupOpened popupOpened");
}

// Both clips ask for a pause, but with no window there would be no close to end it. The director
// may therefore be held only once a pop-up has really opened.
TEST_F(PopupClipsTest, APopupThatCannotOpenLetsTheCinematicGoOn) {
    // No overlay canvas here, and the second clip names no template.
    Play(R"({"start": 0.5, "duration": 0.5, "popup": "@templates/test/popup", "pauseCinematic": true},
            {"start": 1.5, "duration": 0.5, "pauseCinematic": true})");
    RunSeconds(1);
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    RunSeconds(1);
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    // One error for each clip: the first lacks its canvas, the second its template.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(PopupClipsTest, ACaptionOfTheWrongKindClosesByItselfAndResumesTheCinematic) {
    Overlay();
    // The parameters are those of a multiple choice, which a caption cannot read. Since the clip
    // pauses the cinematic, the caption has to close for the timeline to move on.
    Play(R"({"start": 0.5, "duration": 1, "popup": "@templates/test/caption", "pauseCinematic": true,
             "parameters": "@cine/answers"})");
    RunSeconds(0.75f);
    RunSeconds(1);
    EXPECT_FALSE(Shown<TypewriterPopup>());
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"CinePopupParameters must be of type TypewriterParameters!"});
}

TEST_F(PopupClipsTest, ACaptionIsTypedLetterByLetterAndFitsALongClip) {
    Overlay();
    WriteContent("cine/caption.asset.json",
                 R"({"$class": "TypewriterParameters", "place": "Lobby", "date": "Monday", "hour": "9:00"})");
    Play(R"({"start": 0.5, "duration": 1, "popup": "@templates/test/caption", "pauseCinematic": true,
             "parameters": "@cine/caption"})");
    // The caption opens at 0.5, so about 0.3 seconds of typing at 0.1 a letter give some three
    // letters, fewer than the five of the first word.
    RunSeconds(0.8f);
    const Ref<TypewriterPopup> caption = Shown<TypewriterPopup>();
    ASSERT_TRUE(caption);
    const std::string early = caption->downLeftText->Text();
    EXPECT_FALSE(early.empty());
    EXPECT_LT(early.size(), 5u);
    // It types on the game's clock: while a pause stops that clock the caption stands still with the scene.
    TimeScale::Pause();
    // Three seconds would be enough to type the whole text, so an unchanged text shows that the
    // typing really stopped.
    RunSeconds(3);
    EXPECT_EQ(caption->downLeftText->Text(), early);
    TimeScale::Play();
    // The full text has 17 characters with its two line breaks, which takes about 1.7 seconds to
    // type.
    RunSeconds(2);
    EXPECT_EQ(caption->downLeftText->Text(), "Lobby\nMonday\n9:00");
    // Covers the caption's closing time of one second and its closing.
    RunSeconds(1.5f);
    EXPECT_FALSE(Shown<TypewriterPopup>());
    RunSeconds(0.1f);
    EXPECT_EQ(State(), TimelineDirector::State::Playing);

    struct Case {
        // The clip's length in seconds, the letters to type, and then the closing time and letter
        // delay expected after fitting.
        double clip;
        int letters;
        float close, letter;
    };
    // Needed is 3 + letters / 10 + 0.4 seconds.
    for (const Case& fit : {Case{8, 250, 3, 0.1f}, Case{20, 150, 3, 0.1f}, Case{20, 170, 2.6f, 0.1f},
                            Case{20, 250, 3 * 20 / 28.4f, 0.1f * 20 / 28.4f}}) {
        // Each case needs a fresh caption, because fitting overwrites the closing time and the
        // letter delay it starts from.
        const Ref<TypewriterPopup> popup =
            Instantiate(Assets::Load<SceneObject>("templates/test/caption"))->Find<TypewriterPopup>();
        auto data = Assets::Create<TypewriterParameters>();
        data->place = std::string(static_cast<size_t>(fit.letters), 'x');
        popup->closeTime = 3;
        popup->InitWithParameters(data, fit.clip);
        EXPECT_NEAR(popup->closeTime, fit.close, 1e-4) << fit.clip << " s, " << fit.letters;
        EXPECT_NEAR(popup->letterDelay, fit.letter, 1e-5) << fit.clip << " s, " << fit.letters;
    }
}

TEST_F(PopupClipsTest, TheChosenAnswerIsSpokenAndOnlyOfferedButtonsTakeATap) {
    Overlay();
    // The chosen answer is spoken through the subtitle manager, which this template brings into
    // the scene.
    LoadObjects(R"([{"template": "templates/balloons/subtitles"}])");
    Play(
        R"({"start": 0.5, "duration": 1, "popup": "@templates/test/choice", "parameters": "@cine/answers"})");
    // Stops just after the clip's start at 0.5, while the second answer is still waiting for its
    // turn.
    RunSeconds(0.55f);
    const Ref<CineMultipleChoicePopup> choice = Shown<CineMultipleChoicePopup>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(State(), TimelineDirector::State::Paused);
    // Each answer comes in after the one above it, counted on the game's clock.
    TimeScale::Pause();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(choice->choiceButtons[1]->canvasGroup->Alpha(), 0)
        << "a pause holds the second answer back";
    TimeScale::Play();
    // At 0.2 seconds for each slide, both answers are in after about 0.4.
    RunSeconds(0.5f);
    EXPECT_TRUE(choice->choiceButtons[1]->button->IsInteractable());
    EXPECT_FALSE(choice->choiceButtons[2]->button->IsInteractable()) << "two answers, three buttons";
    EXPECT_EQ(choice->choiceButtons[0]->text->Text(), "yes");
    EXPECT_FLOAT_EQ(choice->choiceButtons[1]->canvasGroup->Alpha(), 1) << "the answers have slid in";
    // Invoking the event goes round the button's own interactable state, so the pop-up itself has
    // to refuse an index that has no answer; -1 means nothing chosen.
    choice->choiceButtons[2]->button->onClick.Invoke();
    EXPECT_EQ(choice->selectedButtonIndex, -1);
    choice->choiceButtons[0]->button->onClick.Invoke();
    choice->choiceButtons[1]->button->onClick.Invoke();
    EXPECT_EQ(choice->selectedButtonIndex, 0) << "a second press changes nothing";
    RunSeconds(2.6f);
    EXPECT_FALSE(Shown<CineMultipleChoicePopup>());
    ASSERT_TRUE(SubtitleManager::Instance());
    EXPECT_TRUE(SubtitleManager::Instance()->IsOpened());
    // The choice is gone but the subtitle is still open, so the hold passes from one to the other
    // without the director playing in between.
    EXPECT_EQ(State(), TimelineDirector::State::Paused) << "until the answer is tapped past";
    events.dialogSkipped.Invoke();
    RunSeconds(0.2f);
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
}

TEST_F(PopupClipsTest, AnAnswerWithoutItsSpeakerOrWithoutAChoiceStillLetsTheCinematicGoOn) {
    Overlay();
    Play(R"({"start": 0.5, "duration": 1, "popup": "@templates/test/choice", "parameters": "@cine/answers"},
            {"start": 2, "duration": 1, "popup": "@templates/test/choice", "parameters": "@cine/answers"})");
    RunSeconds(1);
    // The second answer, whose speaker is not in the scene. No subtitle opens that could be tapped
    // past, so the director has to resume without one.
    Shown<CineMultipleChoicePopup>()->choiceButtons[1]->button->onClick.Invoke();
    RunSeconds(2.6f);
    EXPECT_EQ(State(), TimelineDirector::State::Playing) << "nobody is named \"Nobody\"";

    RunSeconds(1.5f);
    const Ref<CineMultipleChoicePopup> second = Shown<CineMultipleChoicePopup>();
    ASSERT_TRUE(second);
    EXPECT_EQ(State(), TimelineDirector::State::Paused);
    // Closing without a press leaves nothing to speak, yet it still has to end the pause.
    second->Close();  // As the back key does.
    RunSeconds(0.5f);
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    // This test loads no subtitles, so the instance may be null and is asked for first.
    EXPECT_FALSE(SubtitleManager::Instance() && SubtitleManager::Instance()->IsOpened());
}

TEST_F(PopupClipsTest, AChoiceWithNothingToOfferClosesByItselfAndLetsTheCinematicGoOn) {
    Overlay();
    Play(
        R"({"start": 0.5, "duration": 0.5, "popup": "@templates/test/choice", "parameters": "@cine/clue:found"},
            {"start": 1.5, "duration": 0.5, "popup": "@templates/test/choice"})");
    // The labels follow the order of the clips: the first second passes the start at 0.5, the next
    // one the start at 1.5.
    for (const char* given : {"another kind", "none"}) {
        RunSeconds(1);
        EXPECT_FALSE(Shown<CineMultipleChoicePopup>()) << given;
        EXPECT_EQ(State(), TimelineDirector::State::Playing) << given;
        EXPECT_TRUE(TakeError("offers no choice")) << given;
        // Drops what else the first clip logged, so that the next pass finds only errors of its
        // own.
        TakeErrors();
    }
    // A clip that also held the cinematic would play it again the moment the choice closed, over the answer.
    WriteTimeline("held", R"({"$class": "CineOpenPopupTrack", "clips": [{"start": 0.5, "duration": 1,
        "popup": "@templates/test/choice", "parameters": "@cine/answers", "pauseCinematic": true}]})");
    // Looks at the written content, not at what was played: the held timeline is never started,
    // yet its clip is reported along with the two of the intro.
    ContentCheck::Run();
    EXPECT_TRUE(TakeError("must hand it CineMultipleChoicePopupParameters with choices"));
    // Asking twice for the same text works because a found error is taken out of the list, so each
    // call accounts for one clip.
    EXPECT_TRUE(TakeError("must hand it CineMultipleChoicePopupParameters with choices")) << "both clips";
    EXPECT_TRUE(TakeError("a multiple choice's clip must not set pauseCinematic"));
}

TEST_F(PopupClipsTest, AChoiceInAStoryHoldsThatStoryAndLeavesTheIdleCinematicAlone) {
    Overlay();
    const Ref<Timeline> story = WriteTimeline("story", R"({"$class": "CineOpenPopupTrack", "clips": [
        {"start": 0.5, "duration": 1, "popup": "@templates/test/choice", "parameters": "@cine/answers"}]})",
                                              4);
    const Ref<TimelineDirector> teller = SceneObject::Create("Story")->Add<TimelineDirector>();
    teller->SetTimeline(story);
    // Started directly, without a request for the intro, so the cinematic's own director has no
    // reason to leave its stopped state.
    teller->Play();
    RunSeconds(1);
    const Ref<CineMultipleChoicePopup> choice = Shown<CineMultipleChoicePopup>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(teller->GetState(), TimelineDirector::State::Paused);
    choice->Close();  // As the back key does.
    RunSeconds(0.5f);
    EXPECT_EQ(teller->GetState(), TimelineDirector::State::Playing);
    EXPECT_EQ(State(), TimelineDirector::State::Stopped) << "the cinematic's own director stays idle";
}

TEST_F(PopupClipsTest, AChoiceClosedAfterItsCinematicStoppedStartsNothing) {
    Overlay();
    Play(
        R"({"start": 0.5, "duration": 1, "popup": "@templates/test/choice", "parameters": "@cine/answers"})");
    RunSeconds(1);
    const Ref<CineMultipleChoicePopup> choice = Shown<CineMultipleChoicePopup>();
    ASSERT_TRUE(choice);
    // The choice outlives the stop, so its close comes when there is no pause left to end. It may
    // resume a paused director but must not start a stopped one.
    Director()->Stop();
    choice->Close();
    RunSeconds(0.5f);
    EXPECT_EQ(State(), TimelineDirector::State::Stopped);
}

}  // namespace

namespace {

TEST_F(PopupClipsTest, AClueHoldsTheCinematicUntilATapAndASkipDestroysIt) {
    Overlay();
    Play(R"({"start": 0.5, "duration": 0.5, "popup": "@templates/test/clue", "pauseCinematic": true,
             "parameters": "@cine/clue:found"},
            {"start": 2, "duration": 0.5, "popup": "@templates/test/clue", "pauseCinematic": true,
             "parameters": "@cine/clue:found"})");
    RunSeconds(1);
    const Ref<CluePopup> clue = Shown<CluePopup>();
    ASSERT_TRUE(clue);
    EXPECT_EQ(clue->clueName->Text(), "CLUE_Tape") << "the key, for want of a text";
    EXPECT_EQ(clue->clueImage->GetSprite(), Assets::Load<Sprite>("cine/square.svg"));
    EXPECT_EQ(State(), TimelineDirector::State::Paused);
    RunSeconds(2);
    EXPECT_EQ(State(), TimelineDirector::State::Paused) << "it waits for the tap";
    // Goes through the input and not through a call to close, so it also covers the clue's own
    // listening for a tap.
    Tap();
    RunSeconds(0.5f);
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    EXPECT_EQ(order, "loaded introStarted close popupOpened clueOpened dialogShown dialogSkipped clueClosed");

    // The timeline resumed at about 0.5, and together with the half second above this takes it
    // past the second clue's start at 2.
    RunSeconds(1.5f);
    ASSERT_TRUE(Shown<CluePopup>()) << "the second clue";
    // Leaves only what the skip itself brings about in the order checked below.
    order.clear();
    events.cinematicSkipped.Invoke();
    RunFrames(2);
    // Searches for the object and not just for a shown window, because a skip has to destroy the
    // clue within two frames, without waiting for a tap. Its closing event must still be sent,
    // once.
    EXPECT_FALSE(FindOfType<CluePopup>());
    EXPECT_EQ(order, "clueClosed");
}

TEST_F(PopupClipsTest, AClueWithoutItsClueClosesByItselfResumesTheCinematicAndIsToldToAuthors) {
    Overlay();
    // The first clip hands over the right kind of parameters without a clue, the second the wrong
    // kind. Both pause the cinematic, so each pop-up has to close itself for the timeline to reach
    // what follows.
    Play(R"({"start": 0.5, "duration": 0.5, "popup": "@templates/test/clue", "pauseCinematic": true,
             "parameters": "@cine/clue:empty"},
            {"start": 1.5, "duration": 0.5, "popup": "@templates/test/clue", "pauseCinematic": true,
             "parameters": "@cine/answers"})");
    RunSeconds(1);
    EXPECT_FALSE(Shown<CluePopup>());
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    RunSeconds(1);
    EXPECT_FALSE(Shown<CluePopup>());
    EXPECT_EQ(State(), TimelineDirector::State::Playing);
    // Takes the one error each clip logged while playing, so those below can only come from the
    // content check.
    EXPECT_EQ(TakeErrors().size(), 2u);
    ContentCheck::Run();
    EXPECT_TRUE(TakeError("a clue's clip must hand it CluePopupParameters with a clue"));
    EXPECT_TRUE(TakeError("a clue's clip must hand it CluePopupParameters with a clue")) << "both clips";
}

}  // namespace
