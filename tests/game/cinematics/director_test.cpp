/*
 * Runs the cinematic director through whole intros and outros, and through the ways they can go
 * wrong, comparing the events heard with the exact order expected. Most tests start from a request
 * event and answer a pausing line with dialogSkipped, since the timeline stands still until then.
 * Others call the director's set-up steps directly to look at positions and bindings between them.
 * Failures are expected to end with the finished event and time running again, because the game
 * waits for both. The last test checks the warnings that authors get for such content.
 */
#include "cinematic_test.h"
#include "engine/data/content_check.h"
#include "engine/device/device.h"
#include "engine/navigation/navigation.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/cinematics/skip/seen_cine_levels.h"

namespace {

/// A pausing line at the very start, then a line that does not pause.
constexpr const char* kTwoLines = R"({"$class": "CinematicDialogTrack", "group": "Teo", "clips": [
    {"start": 0, "duration": 0.5, "localizationId": "Teo asleep", "textToDisplay": "I was asleep"},
    {"start": 1, "duration": 0.5, "localizationId": "Teo coffee", "doesntPause": true}]})";

TEST_F(CinematicTest, AnIntroPlaysItsLinesWaitsForTheTapAndEnds) {
    WriteTimeline("intro", kTwoLines, 2);
    // It wants bars, which these scenes cannot give: it plays without them.
    Hold("intro")->Intro().displayBlackBars = true;
    Request(eCinematicToPlay::intro);
    // The first line pauses at the very start, so this half second does not move the timeline.
    RunSeconds(0.5f);
    // The first line opens in the first frame, before its track's mixer has handed it the figure.
    EXPECT_EQ(order, "loaded introStarted close dialogShown");
    EXPECT_TRUE(figure->HasBalloon());
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Paused);
    const double heldAt = Director()->Time();
    RunSeconds(1);
    EXPECT_EQ(Director()->Time(), heldAt);

    events.dialogSkipped.Invoke();
    // The timeline now stands near 1.1, inside the second line's 1 to 1.5. The next 0.6 seconds
    // take it past that end and the last second past the timeline's own end at 2.
    RunSeconds(1.1f);
    EXPECT_TRUE(figure->HasBalloon()) << "the line that does not pause is on";
    RunSeconds(0.6f);
    EXPECT_FALSE(figure->HasBalloon()) << "and closes at its clip's end";
    RunSeconds(1);
    EXPECT_EQ(order, "loaded introStarted close dialogShown introFinished");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(LevelScheduler::IsPlayingCinematic());
}

TEST_F(CinematicTest, ALevelWithNothingToPlayGoesOnAtOnce) {
    const struct {
        const char* intro;
        eCinematicToPlay asked;
        const char* heard;
    } cases[] = {
        {"", eCinematicToPlay::intro, "close introFinished"},
        {"intro", eCinematicToPlay::outro, "close outroFinished"},  // a level with only an intro
        {"empty", eCinematicToPlay::intro, "close introFinished"},  // and a timeline of no length
    };
    WriteTimeline("intro", kTwoLines, 2);
    WriteTimeline("empty", "");
    for (const auto& test : cases) {
        // The last case's holder has to go first, or two of them would be in the room. On the
        // first pass there is none to find.
        DestroyNow(FindObject("Cinematics", Search::All));
        Hold(test.intro);
        order.clear();
        Request(test.asked);
        // No frame has run yet, so both events come from within the request.
        EXPECT_EQ(order, test.heard) << test.intro;
        // Three seconds are longer than the two of the written intro, so anything that started
        // late would be heard.
        RunSeconds(3);
        EXPECT_EQ(order, test.heard) << test.intro;
    }

    // A story asked of this director is an error: the loading screen still goes and the director holds
    // nothing it could play later.
    order.clear();
    events.cinematicRequested.Invoke(eCinematicToPlay::tellstory);
    EXPECT_TRUE(TakeError("A story is told by its objective"));
    EXPECT_EQ(order, "close");
    // An intro or outro leaves its timeline with the director, and a refused story must not.
    EXPECT_FALSE(Director()->GetTimeline());
}

TEST_F(CinematicTest, ASkipJumpsToTheEndOrStopsBeforeALineThatOffersAnotherTimeline) {
    WriteTimeline("tutorial", "");
    // The line at 12 names another timeline, which makes it the place where a skip has to stop.
    WriteTimeline("intro", R"({"$class": "CinematicDialogTrack", "group": "Teo", "clips": [
        {"start": 1, "duration": 0.5, "doesntPause": true},
        {"start": 12, "duration": 0.5, "timelineAsset": "cine/tutorial", "doesntPause": true}]})",
                  20);
    Hold("intro");
    Request(eCinematicToPlay::intro);
    RunSeconds(5);
    events.cinematicSkipped.Invoke();
    // This is about 11.883, a moment before the line at 12, so the player still gets to see its
    // offer.
    EXPECT_NEAR(Director()->Time(), 12 - 0.05 - 2.0 / 30, 1e-9);
    // No dialogShown is heard although the line at 1 has played, because neither line pauses.
    EXPECT_EQ(order, "loaded introStarted close tutorialPreventSkip");
    RunSeconds(1);
    // A second after the skip the timeline is past the line's start at 12 and goes on, as that
    // line does not pause.
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Playing);

    // With the offer behind it, this skip goes to the end and the intro finishes.
    events.cinematicSkipped.Invoke();
    RunSeconds(1);
    EXPECT_EQ(order, "loaded introStarted close tutorialPreventSkip introFinished");
}

TEST_F(CinematicTest, LeavingTheLevelDuringTheSetUpGivesTheGameItsTimeBack) {
    WriteTimeline("intro", kTwoLines, 2);
    Hold("intro");
    Request(eCinematicToPlay::intro);
    EXPECT_EQ(Time::Scale(), 0) << "paused while the cinematic is set up";
    // No frame has run since the request, so the level is left while the set-up still holds time
    // still.
    events.onClearLevel.Invoke();
    EXPECT_EQ(Time::Scale(), 1);
    TimeScale::Pause();
    EXPECT_EQ(Time::Scale(), 0) << "and a later pause still stops time";
    TimeScale::Play();
    EXPECT_FALSE(Device::KeepsAwake());
}

TEST_F(CinematicTest, AFailedSetUpStillEndsTheCinematic) {
    WriteTimeline("intro", kTwoLines, 2);
    const Ref<CinematicsHolder> holder = Hold("intro");
    // An empty reference makes the set-up fail after the cinematic has been accepted.
    holder->Intro().characters.push_back({});  // a figure that is gone
    Request(eCinematicToPlay::intro);
    RunFrames(3);
    EXPECT_TRUE(TakeError("could not be set up"));
    // Neither the loaded nor the started event is heard, yet the loading screen is told to close
    // and the intro counts as finished.
    EXPECT_EQ(order, "close introFinished");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CinematicTest, AnOutroThatFailsInItsSetTakesTheSetAway) {
    WriteContent("scenes/test/Set.scene.json", R"({"objects": [{"name": "SetLD"}, {"name": "CINE_NAV"}]})");
    // A scene composition on the level's outro is what makes the outro play in a set of its own.
    level->outro.sceneComposition = Composition(std::vector{ScenePath{"scenes/test/Set"}});
    // No loading screen exists here, so the test answers the request for one itself, at once.
    events.requestOpenLoadingScreenImmediate.AddListener({&ear, [&] { events.loadingScreenOpened.Invoke(); }},
                                                         &ear);
    WriteTimeline("outro", kTwoLines, 2);
    // The entry names the set's scene but gives no walkway, which fails the set-up only once the
    // set is loaded.
    Hold("", "outro")->Outro().navMeshPoints.push_back({"Set", {}});  // a floor that is gone
    Request(eCinematicToPlay::outro);
    RunSeconds(1);
    EXPECT_TRUE(TakeError("could not be set up"));
    EXPECT_EQ(order, "close outroFinished");
    // The search covers inactive objects too, so a set that was merely hidden would be found.
    EXPECT_FALSE(FindObject("SetLD", Search::All)) << "the set is unloaded";
}

TEST_F(CinematicTest, AnOutroWithoutSetWaitsForNoLoadingScreenAndIsRemembered) {
    // This mode depends on what has been seen before, which is why the outro has to be remembered
    // by its level number.
    level->allowCineSkip = Level::AllowSkip::AfterFirstTime;
    WriteTimeline("outro", kTwoLines, 2);
    Hold("", "outro");
    int finishedIn = 0;
    events.onOutroFinishedInLevel.AddListener({&ear, [&](int number) { finishedIn = number; }}, &ear);
    // Nobody in this test answers a request for a loading screen, so an outro that waited for one
    // would never start.
    Request(eCinematicToPlay::outro);
    RunSeconds(0.5f);
    events.dialogSkipped.Invoke();
    RunSeconds(3);
    EXPECT_EQ(order, "loadedOutro outroStarted close dialogShown outroFinished");
    // The number is the one the fixture gave the level.
    EXPECT_EQ(finishedIn, 4);
    EXPECT_TRUE(SeenCineLevels::WasCineSeen(4));
}

TEST_F(CinematicTest, AnOutroInASetWaitsBehindTheLoadingScreenAndLaysTheSetBesideTheRoom) {
    WriteContent("scenes/test/Set.scene.json", R"({"objects": [
        {"name": "SetLD", "position": [1, 2], "children": [{"name": "Mice"}, {"name": "Lamp", "position": [3, 0]}]},
        {"name": "Backdrop", "position": [-1, 0]}]})");
    level->outro.sceneComposition = Composition(std::vector{ScenePath{"scenes/test/Set"}});
    // A loading screen that is up at once answers within the request.
    events.requestOpenLoadingScreenImmediate.AddListener({&ear, [&] { events.loadingScreenOpened.Invoke(); }},
                                                         &ear);
    WriteTimeline("outro", kTwoLines, 2);
    Hold("", "outro");
    Request(eCinematicToPlay::outro);
    RunSeconds(0.5f);
    EXPECT_EQ(order, "loadedOutro outroStarted close dialogShown");
    // The set is moved 50 to the right: SetLD goes from 1 to 51 and Backdrop from -1 to 49.
    EXPECT_THAT(FindObject("SetLD")->GetTransform()->Position(), IsAt(Vector3(51, 2, 0)));
    EXPECT_THAT(FindObject("Backdrop")->GetTransform()->Position(), IsAt(Vector3(49, 0, 0)));
    // A child moves with its parent and is not shifted a second time: 51 + 3 is 54.
    EXPECT_THAT(FindObject("SetLD/Lamp")->GetTransform()->Position(), IsAt(Vector3(54, 2, 0)));
    EXPECT_FALSE(FindObject("SetLD/Mice", Search::All)) << "a side location keeps none of the shift's things";

    events.dialogSkipped.Invoke();
    RunSeconds(3);
    EXPECT_EQ(order, "loadedOutro outroStarted close dialogShown outroFinished");
    EXPECT_FALSE(FindObject("SetLD", Search::All)) << "the set is unloaded";
}

TEST_F(CinematicTest, EachCinematicLeavesTheRoomAsTheShiftLeftIt) {
    LoadObjects(R"([{"name": "Desk", "position": [5, 0], "components": {"CheckoutStation": {}}},
        {"name": "Cart", "position": [2, 1]}])");
    const Ref<Transform> cart = FindObject("Cart")->GetTransform();
    // The set-up and the spreading are called by themselves, without playing anything, so
    // positions can be read between the two cinematics.
    controller->SetupForComposition(level, eCinematicToPlay::intro);
    controller->SpreadLocations();
    EXPECT_THAT(cart->Position(), IsAt(Vector3(2, 1, 0)));
    // The shift moves things about in the room; the outro that follows must not put them back.
    cart->SetPosition({7, 3, 0});
    controller->SetupForComposition(level, eCinematicToPlay::outro);
    controller->SpreadLocations();
    // Positions noted for the intro must not be applied again here, or the cart would jump back to
    // (2, 1).
    EXPECT_THAT(cart->Position(), IsAt(Vector3(7, 3, 0)));
    EXPECT_THAT(FindObject("Desk")->GetTransform()->Position(), IsAt(Vector3(5, 0, 0)));
}

TEST_F(CinematicTest, AWalkwayOfTheSceneLeavesTheFloorWithTheScene) {
    WriteContent("templates/test/walkway.template.json", R"({"name": "Walkway", "components": {
        "NavigationSurface": {"standalone": true},
        "ProjectedNavmesh": {"vertices": [[10, -1], [15, -1], [15, 1], [10, 1]]}}})");
    // The scene is kept because the walkway entry below refers to it by name.
    const Ref<Scene> room =
        LoadObjects(R"([{"name": "CINE_NAV", "components": {"CinematicWaypointHolder": {}}}])");
    WriteTimeline("intro", kTwoLines, 2);
    Hold("intro")->Intro().navMeshPoints.push_back(
        {room->Name(), Assets::Load<SceneObject>("templates/test/walkway")});
    const auto floorPoint = [&](Vector2 screen) {
        // Paths are asked for in floor coordinates, so a screen point goes through the world
        // first.
        return projection->WorldToNavmesh(projection->ScreenToWorld(screen));
    };
    const Vector3 desk = floorPoint({0, 0});
    const Vector3 offTheRoom = floorPoint({13, 0});
    // This has to hold beforehand, or the same check after the scene would prove nothing.
    ASSERT_FALSE(Navigation::FindPath(desk, offTheRoom).IsValid()) << "the room's own floor ends at 8";
    Request(eCinematicToPlay::intro);
    RunSeconds(0.5f);
    // Both 11 and 13 lie on the walkway, which spans 10 to 15, so this path needs no link to the
    // room's floor.
    EXPECT_TRUE(Navigation::FindPath(floorPoint({11, 0}), offTheRoom).IsValid()) << "the scene walks there";

    events.dialogSkipped.Invoke();
    RunSeconds(3);
    ASSERT_EQ(order, "loaded introStarted close dialogShown introFinished");
    // The first check asks for a way from the room onto the walkway, the second for one along the
    // walkway itself, which would still be found if its floor had stayed behind.
    EXPECT_FALSE(Navigation::FindPath(desk, offTheRoom).IsValid());
    EXPECT_FALSE(Navigation::FindPath(floorPoint({11, 0}), offTheRoom).IsValid())
        << "no floor path of the shift runs on the scene's walkway";
}

TEST_F(CinematicTest, CharacterTracksBindTheFirstActiveFigureUnderTheirGroup) {
    LoadObjects(R"([{"name": "Group"}])");
    const Ref<Transform> group = FindObject("Group")->GetTransform();
    const Ref<Character> asleep = NewFigure();
    // The sleeping figure is put under the group first, so a binding that took the first child
    // regardless would choose it.
    asleep->Owner()->SetActive(false);
    asleep->GetTransform()->SetParent(group);
    WriteTimeline("intro", R"({"$class": "CinematicDialogTrack", "group": "Group", "clips": [{"start": 1}]})",
                  2);
    Hold("intro");
    controller->SetupForComposition(level, eCinematicToPlay::intro);
    controller->OnCinematicCompositionChanged();
    controller->RebindTracks();
    // The reference is kept over the second rebinding, which fills in the binding for this same
    // track.
    const TimelineTrack& track = *Director()->GetTimeline()->Tracks().at(0);
    EXPECT_FALSE(Director()->Binding(track));
    EXPECT_TRUE(TakeError("couldn't bind CharacterBehaviour"));

    figure->GetTransform()->SetParent(group);
    controller->RebindTracks();
    // The binding is the figure's CharacterBehaviour, not its scene object.
    EXPECT_EQ(Director()->Binding(track), walker);
}

TEST_F(CinematicTest, CheckcontentTellsAuthorsWhatAPlayerWouldMeet) {
    // The line at 0 pauses at once, and 1.98 is just 0.02 before the end at 2, less than two
    // frames at 60 a second.
    WriteTimeline("rushed", R"({"$class": "CinematicDialogTrack", "group": "Teo", "clips": [
        {"start": 0}, {"start": 1.98, "doesntPause": true}]})",
                  2);
    // The outro has an entry but no timeline in it, which leads to two messages: one for the
    // holder and one for the level below, whose skipping depends on having seen an outro.
    WriteContent("scenes/Rushed.scene.json", R"({"objects": [{"name": "Cinematics", "components": {
        "CinematicsHolder": {"_IntroAsset": "cine/rushed", "outroData": {}}}}]})");
    WriteContent("test/levels.asset.json", R"({"$assets": {"Once": {"$class": "CustomerLevel",
        "allowCineSkip": "AfterFirstTime", "extraScenes": ["scenes/Rushed"]}}})");
    ContentCheck::Run();
    EXPECT_TRUE(TakeError("a line of its intro starts at once"));
    EXPECT_TRUE(TakeError("a clip of its intro starts in the last two frames"));
    EXPECT_TRUE(TakeError("its outro has no timeline"));
    EXPECT_TRUE(TakeError("allows skipping its cinematics once seen, but has no outro"));
}

}  // namespace
