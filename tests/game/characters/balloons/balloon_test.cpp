/*
 * Takes the figure's balloons through their lives: each is opened through the figure, the manager,
 * a template or a game event, frames or the level clock are run on, and the test checks what is
 * still shown and which callbacks came. The room, the figure and the BalloonManager come from
 * FigureTest. Open balloons hang under the manager's transform, so its child count shows what has
 * been left behind. Callback counters are locals captured by reference, so they have to outlive
 * the last frame that a test runs.
 */
#include "../figure_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/characters/balloons/objective_ballon.h"
#include "game/characters/balloons/service_balloon.h"
#include "game/characters/balloons/subtitle_manager.h"
#include "game/floor/buttons/ingredient_button.h"
#include "game/floor/compounds/compound_recipe.h"
#include "game/floor/services/service.h"
#include "game/flow/objectives/data_objective.h"

namespace {

class BalloonTest : public FigureTest {
protected:
    Ref<DialogBalloon> Say(const std::string& text) const {
        return figure->CreateDialogBalloon(manager->Parameters()->pointers.at(0), text);
    }
    int CanvasCount() const { return manager->GetTransform()->ChildCount(); }

    // Initialised after the FigureTest constructor has run, which is what loads the object with
    // the BalloonManager; asking for the instance any earlier would come before that object
    // exists.
    Ref<BalloonManager> manager = BalloonManager::Instance();
    EventHolder& events = GameEventSystem::Events();
};

TEST_F(BalloonTest, OpensFollowsItsFigureAndLeavesNothingBehind) {
    int opened = 0;
    const Ref<DialogBalloon> balloon = Say("Hello");
    balloon->SetOpenCallback([&] { ++opened; });
    figure->GetTransform()->SetPosition({3, 1, 0});
    RunSeconds(1);
    // The balloon is already open here and no frame runs before the count is read, so this
    // callback has to come at once: one call from the first callback and one from this make 2.
    balloon->SetOpenCallback([&] { ++opened; });
    EXPECT_EQ(opened, 2);
    // The template puts the balloon anchor 2 above the feet, so a figure moved to y 1 after
    // opening carries its balloon to y 3.
    EXPECT_THAT(balloon->GetTransform()->Position(), IsAt(Vector3(3, 3, -33.9f)));

    Say("Closed before it has opened");
    // No frame runs between opening and closing. The zero canvases checked below cover the first
    // balloon too, which was never closed by hand.
    figure->CloseBalloon();
    RunSeconds(1);
    EXPECT_FALSE(figure->HasBalloon());
    EXPECT_EQ(CanvasCount(), 0);
}

TEST_F(BalloonTest, ADialogsBubbleFitsItsTextAndStandsOnItsPointer) {
    // A short line, one that wraps, a right-to-left one and one edged with spaces, as each could
    // upset the measured extent of the text in its own way.
    for (const char* text : {"Hi", "A much longer line that has to be wrapped, and more than once at that.",
                             "שלום, מה שלומך היום? יש לי חדר בשבילך למעלה", " ! "}) {
        const Ref<DialogBalloon> balloon = Say(text);
        // The offset shifts the bubble sideways, yet the pointer must stay over the figure's feet,
        // which the last check of the loop compares.
        balloon->SetOffset(0.5f);
        RunSeconds(0.5f);
        const auto bubble = balloon->GetTransform()->FindChild("Bubble")->GetRect()->WorldCorners();
        const Ref<Label> label = balloon->FindInChildren<Label>();
        const Vector3 low = label->GetTransform()->ToWorld({label->Layout().Extent().Min(), 0});
        const Vector3 high = label->GetTransform()->ToWorld({label->Layout().Extent().Max(), 0});
        // Corner 0 is the lower left and corner 2 the upper right, so this asks for equal margins
        // left and right; the next line holds that margin between 0.2 and 0.6.
        EXPECT_NEAR(low.x - bubble[0].x, bubble[2].x - high.x, 0.02f) << text;
        EXPECT_NEAR(low.x - bubble[0].x, 0.4f, 0.2f) << text;
        EXPECT_NEAR(bubble[2].y - high.y, 0.2f, 0.1f) << text;
        EXPECT_NEAR(balloon->GetTransform()->FindChild("Pointer")->Position().x, Feet().x, 1e-4f);
    }
}

TEST_F(BalloonTest, AServiceBalloonCountsDownOnTheLevelClockAndHidesInMissions) {
    const auto service = Assets::Create<SelfTreatment>();
    service->quickServiceTime = 4000;
    LevelScheduler::SetFloatLevelTime(10000);
    const Ref<ServiceBalloon> balloon = manager->CreateServiceBalloon({}, service);
    int emptied = 0;
    balloon->onFillEmpty.AddListener([&] { ++emptied; });
    LevelScheduler::SetFloatLevelTime(12000);
    RunSeconds(1);
    // Opened at 10000 with 4000 to run, at 12000 the balloon has (14000 - 12000) / 4000 = 0.5
    // left. The second of frames just run must not drain it, since only the level clock counts.
    EXPECT_EQ(Named<Image>("ServiceBalloon/Time")->FillAmount(), 0.5f);
    LevelScheduler::SetFloatLevelTime(14000);
    // Several frames pass with the fill at zero, so that a listener called on every empty frame
    // would be counted more than once.
    RunFrames(3);
    EXPECT_EQ(emptied, 1);

    events.missionStarted.Invoke({});
    RunFrames();
    EXPECT_FALSE(IsShown(*balloon));
    events.missionFinished.Invoke({});
    RunFrames();
    EXPECT_TRUE(IsShown(*balloon));
}

TEST_F(BalloonTest, ACompoundsBalloonClosesItselfAfterTheLastStep) {
    LoadObjects(
        R"([{"name": "Sugar", "active": false, "components": {"IngredientButton": {}, "SpriteRenderer": {}}}])");
    const auto step = std::make_shared<CompoundRecipeStep>();
    step->button = Named<IngredientButton>("Sugar");
    events.compoundFirstStep.Invoke(step);
    events.compoundStep.Invoke(step);
    RunSeconds(2);
    events.compoundStepFinished.Invoke(step);
    RunSeconds(0.5f);
    // Still open half a second after the last step and gone after one and a half: the closing
    // delay must fall between the two.
    EXPECT_EQ(CanvasCount(), 1);
    RunSeconds(1);
    EXPECT_EQ(CanvasCount(), 0);
    // With the balloon gone there is no step to finish, and that has to be reported as an error.
    events.compoundStepFinished.Invoke(step);
    EXPECT_TRUE(TakeError("there was no step before"));
}

TEST_F(BalloonTest, OnlyATimedObjectiveBalloonFailsItsObjectiveAndOnlyOnce) {
    int failures = 0;
    events.objectiveFailed.Observe([&] { ++failures; });
    const Ref<BaseObjective> objective = SceneObject::Create("Parcel")->Add<DataObjective>();
    objective->appearTime = 3000;
    const Ref<ObjectiveBallon> plain = manager->CreateObjectiveBalloon({}, objective, false);
    // Both balloons share one objective, so a failure count of 2 would mean that the untimed one
    // had failed it as well. The time of 3000 runs out between the checks at 2.9 and 3.9 seconds.
    const Ref<ObjectiveBallon> timed = manager->CreateObjectiveBalloon({}, objective, true);
    RunSeconds(2.9f);
    EXPECT_EQ(failures, 0);
    RunSeconds(1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(plain);
    EXPECT_FALSE(timed);
}

TEST_F(BalloonTest, AnOverriderRestoresOnlyWhatItReplaced) {
    WriteContent("templates/test/other.template.json", R"({"template": "templates/balloons/service"})");
    LoadObjects(R"([{"name": "Idle", "components": {"BalloonOverrider": {"enabled": false}}}])");
    const Ref<ServiceBalloon> usual = manager->Parameters()->serviceBalloonTemplate;
    LoadObjects(
        R"([{"name": "Twice", "components": {"BalloonOverrider": {"overridedServiceBalloon": "@templates/test/other"}}}])");
    FindObject("Twice")->SetActive(false);
    // Enabling a second time must not take the overrider's own template for the one to restore.
    // The object is inactive at this point, hence the wider search.
    FindObject("Twice", Search::All)->SetActive(true);
    EXPECT_NE(manager->Parameters()->serviceBalloonTemplate, usual);
    DestroyNow(FindObject("Twice"));
    // Idle was never enabled and so replaced nothing. It goes last, so that a wrong restore on its
    // part would show in the final comparison.
    DestroyNow(FindObject("Idle"));
    EXPECT_EQ(manager->Parameters()->serviceBalloonTemplate, usual);
}

TEST_F(BalloonTest, ASubtitleCallsBackOnceAndOnlyListensWhileEnabled) {
    const auto subtitles = Instantiate(Assets::Load<SubtitleManager>("templates/balloons/subtitles"));
    int closed = 0;
    subtitles->OpenWithText("One", false, [&] { ++closed; });
    // Replaces "One" while its callback is still owed. The test fixes only that the callback has
    // come once by the end, not at which moment.
    subtitles->OpenWithText("Two", false);
    subtitles->SetEnabled(false);
    events.dialogSkipped.Invoke();
    EXPECT_TRUE(subtitles->IsOpened());
    subtitles->SetEnabled(true);
    events.dialogSkipped.Invoke();
    events.dialogSkipped.Invoke();
    EXPECT_FALSE(subtitles->IsOpened());
    EXPECT_EQ(closed, 1);
}

}  // namespace
