/*
 * Plays one timeline track at a time against a figure, a camera group or a renderer and checks
 * what the track has written at chosen times. A test calls Play first, since PlayAt and WeightAt
 * work on the timeline that is then on the stage. Many expected values are built from the weight
 * the engine reports at the stage's own time, so they hold whatever the shape of an ease. Several
 * tests then raise a skip or finish event to see what a track gives back. The fitting of a shot,
 * two of the shakers and the 3D camera are driven directly, without a timeline.
 */
#include "cinematic_test.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/cinematics/camera/cine_3d_camera.h"
#include "game/cinematics/camera/vrax_camera_shakers.h"
#include "game/cinematics/tracks/camera/cine_camera_tracks.h"
#include "game/cinematics/tracks/character/cine_character_tracks.h"
#include "game/cinematics/tracks/material/timeline_material_tracks.h"
#include "game/cinematics/tracks/navigation/nav_mesh_character_control_track.h"
#include "game/flow/parameters/game_parameters.h"
#include "platform/ratio/camera_group.h"
#include "track_stage.h"

namespace {

/// A director of its own that plays one track bound to what the test gives, in running time.
class StagingTest : public TrackStage<CinematicTest> {
protected:
    // The camera hangs under Rig because shakes move the camera's parent, while the group's own
    // place is written by the camera track. Door at x = -4 and Window at x = 6 share y = 0, which
    // the walking tests use to tell a detour from a straight walk.
    StagingTest() {
        Time::SetScale(1);
        LoadObjects(R"([{"name": "Rig", "children": [{"name": "Main Camera", "components": {
            "Camera": {"orthographicSize": 6}, "CameraGroup": {"cameras": ["."], "cameraMask": "Mask"}},
            "children": [{"name": "Mask", "components": {"Image": {}}}]}]},
            {"name": "Door", "position": [-4, 0], "components": {"CinematicWaypoint": {}}},
            {"name": "Window", "position": [6, 0], "components": {"CinematicWaypoint": {}}}])");
        group = FindObject("Rig/Main Camera", Search::All)->Find<CameraGroup>();
        group->SetOrthographicSize(6);
    }

    /// The weight that the engine gives a clip of the playing timeline at a time.
    float WeightAt(int clip, double time) const {
        // Reads the first track of whatever timeline is on the stage now, so a weight needed for
        // an earlier timeline must be taken before the next Play.
        return stage->GetTimeline()->Tracks().at(0)->Clips().at(clip).WeightAt(time);
    }

    Ref<CameraGroup> group;
};

// Zoom relative to the base size of 6 that the fixture sets: an orthographic size of 3 reads as
// zoom 2. Changing the base in the fixture means changing it here too.
float Zoom(const Ref<CameraGroup>& group) {
    return 6 / group->cameras.at(0)->orthographicSize;
}

TEST_F(StagingTest, TheCameraEasesFromTheOriginAndStopsAtTheEndOfTheIntro) {
    Play(R"({"$class": "CineCameraControllerTrack", "clips": [
        {"start": 1, "duration": 2, "easeIn": 1, "position": [4, 2], "zoomFactor": 2}]})",
         group);
    PlayAt(0.5);
    EXPECT_THAT(group->GetTransform()->LocalPosition(), IsAt(Vector3{}));
    EXPECT_FLOAT_EQ(Zoom(group), 1);
    // Halfway through its ease, without a cinematic's composition: the origin, at half the zoom.
    PlayAt(1.5);
    // The weight is read at the time the stage has reached, not at the time asked for. Zoom runs
    // from 1 to the clip's 2, so a weight of 0.5 gives 1.5.
    const float w = WeightAt(0, stage->Time());
    EXPECT_THAT(group->GetTransform()->LocalPosition(), IsAt(Vector3{}));
    EXPECT_NEAR(Zoom(group), 1 + w, 1e-4f);

    // In a cinematic, the clip's place is laid out like the sets: the third one lies 100 units along.
    controller->SetupForComposition(level, eCinematicToPlay::intro);
    Play(R"({"$class": "CineCameraControllerTrack", "clips": [
        {"start": 1, "duration": 2, "easeIn": 1, "position": [4, 2], "zoomFactor": 2, "sceneIndex": 2}]})",
         group);
    PlayAt(1.5);
    const float spacing =
        static_cast<float>(controller->CurrentCinematicComposition()->spacingBetweenLocations);
    const float weight = WeightAt(0, stage->Time());
    // With a spacing of 100 and a weight of 0.5, x is (4 + 200) * 0.5 = 102 and y is 1. The
    // location's offset is eased in together with the clip's own position.
    EXPECT_THAT(group->GetTransform()->LocalPosition(),
                IsAt(Vector3{(4 + 2 * spacing) * weight, 2 * weight, 0}));

    events.introFinished.Invoke();
    EXPECT_THAT(group->GetTransform()->LocalPosition(), IsAt(Vector3{}));
    // 2.5 still lies inside the clip, which runs from 1 to 3, so the camera staying at the origin
    // is due to the finished intro and not to the clip's end.
    PlayAt(2.5);
    EXPECT_THAT(group->GetTransform()->LocalPosition(), IsAt(Vector3{})) << "it writes nothing more";
    EXPECT_FLOAT_EQ(Zoom(group), 1);
}

// FittedTo tries the cheapest change first: it keeps the clip's shot if the subject fits, then
// moves it just far enough, then lowers the zoom. The zoom stops at 1, even when the subject is
// still wider than the picture.
TEST_F(StagingTest, AShotOpensOutOrMovesOverNoMoreThanKeepsItsSubjectInThePicture) {
    controller->SetupForComposition(level, eCinematicToPlay::intro);
    const float spacing =
        static_cast<float>(controller->CurrentCinematicComposition()->spacingBetweenLocations);
    // One screen and subject with the shot expected for them. Equal corners at zero stand for no
    // subject. `covered` is the share of the height hidden by each of the two bars, so 0.125
    // leaves three quarters of the picture to hold the subject.
    struct Case {
        const char* what;
        Vector2 subjectMin, subjectMax;
        int sceneIndex;
        float baseSize, aspect, covered;
        Vector2 at;
        float zoom;
    };
    // A clip at (-1.6, -0.9), zoom 1.3: the opening's shot of the lamp, whose subject reaches the desk.
    const Case cases[] = {
        {"no subject: the clip as it stands", {}, {}, 0, 6, 16.f / 9, 0, {-1.6f, -0.9f}, 1.3f},
        {"16:9: moved right to the desk",
         {-6.8f, -2.8f},
         {7.6f, 2.6f},
         0,
         6,
         16.f / 9,
         0,
         {-0.405f, -0.9f},
         1.3f},
        {"4:3 between bars", {-6.8f, -2.8f}, {7.6f, 2.6f}, 0, 7.9f, 4.f / 3, 0.125f, {-0.302f, -0.9f}, 1.3f},
        {"21:9: room to spare", {-6.8f, -2.8f}, {7.6f, 2.6f}, 0, 6, 21.f / 9, 0, {-1.6f, -0.9f}, 1.3f},
        {"too wide: opened out", {-9, -1}, {9, 1}, 0, 6, 16.f / 9, 0, {0, -0.9f}, 1.1594f},
        {"wider than the room: no wider than the game's view",
         {-12, -1},
         {12, 1},
         0,
         6,
         16.f / 9,
         0,
         {0, -0.9f},
         1},
        {"too tall between bars: opened out",
         {-2, -5},
         {2, 5},
         0,
         7.9f,
         4.f / 3,
         0.125f,
         {-1.6f, 0},
         1.1394f},
        {"in the second location",
         {-6.8f, -2.8f},
         {7.6f, 2.6f},
         1,
         6,
         16.f / 9,
         0,
         {spacing - 0.405f, -0.9f},
         1.3f},
    };
    for (const Case& c : cases) {
        CineCameraControllerBehaviour clip;
        clip.position = {-1.6f, -0.9f};
        clip.zoomFactor = 1.3f;
        clip.sceneIndex = c.sceneIndex;
        clip.subjectMin = c.subjectMin;
        clip.subjectMax = c.subjectMax;
        // For the 16:9 case the half height is 6 / 1.3 = 4.615 and the half width 8.205. The
        // subject's right edge at 7.6 is kept 0.2 inside the picture, so x moves to 7.8 - 8.205 =
        // -0.405. A subject reaching from -9 to 9 needs a half width of 9.2, hence a half height
        // of 5.175 and a zoom of 6 / 5.175 = 1.1594. Between bars, a half height of 5.2 is divided
        // by 0.75, giving 6.933 and a zoom of 7.9 / 6.933 = 1.1394.
        const auto [at, zoom] = clip.FittedTo(c.baseSize, c.aspect, c.covered);
        EXPECT_NEAR(at.x, c.at.x, 1e-3f) << c.what;
        EXPECT_NEAR(at.y, c.at.y, 1e-3f) << c.what;
        EXPECT_NEAR(zoom, c.zoom, 1e-3f) << c.what;
    }
}

TEST_F(StagingTest, TheFaderTintsByTheClipsWeight) {
    Play(R"({"$class": "CineCameraFaderTrack", "clips": [{"start": 1, "duration": 2, "easeIn": 1}]})", group);
    const Ref<Image> mask = FindObject("Rig/Main Camera/Mask", Search::All)->Find<Image>();
    PlayAt(0.5);
    EXPECT_EQ(mask->GetColor(), Color::Clear());
    PlayAt(1.25);
    // The tint is black with the clip's weight as its alpha, so the mask is clear before the clip
    // and darkens along the ease.
    EXPECT_NEAR(mask->GetColor().a, WeightAt(0, stage->Time()), 1e-4f);
    EXPECT_EQ(mask->GetColor().r, 0);
}

TEST_F(StagingTest, AShakeStartsOnlyAtFullWeightOnTheCamerasParentAndEndsWithItsClip) {
    // Both ends of the range are equal, which leaves no spread in the strength, and the vertical
    // range is zero, so the movement shows on x alone.
    WriteContent("test/shake.asset.json", R"({"$class": "ShakeParameters", "duration": 400,
        "horizontalMove": [[0, 0], [0.5, 1], [1, 0]], "horizontalRange": [1, 1],
        "verticalMove": [[0, 0], [1, 0]], "verticalRange": [0, 0]})");
    const Ref<Transform> camera = group->GetTransform();
    const Ref<SceneObject> rig = FindObject("Rig", Search::All);
    Play(R"({"$class": "CineCameraShakerTrack", "clips": [
        {"start": 0.5, "duration": 1, "easeIn": 0.5, "easeOut": 0.5, "ShakeParameters": "test/shake"},
        {"start": 2, "duration": 1, "ShakeParameters": "test/shake"},
        {"start": 3, "duration": 0.5, "ShakeParameters": "test/shake", "shake3D": true}]})",
         camera);
    // The two eases of the first clip fill its whole second and meet at 1.0, so it holds full
    // weight for no stretch of time. By 1.4 a shaker would have been added if a partial weight
    // were enough.
    RunSeconds(1.4f);
    EXPECT_FALSE(rig->Find<VRAXCineCameraShaker>()) << "a clip that only eases never shakes";
    RunSeconds(0.8f);
    const Ref<VRAXCineCameraShaker> shaker = rig->Find<VRAXCineCameraShaker>();
    ASSERT_TRUE(shaker);
    EXPECT_FALSE(camera->Owner()->Find<VRAXCineCameraShaker>());
    // This brings the time to 2.3, inside the shake that began with the second clip at 2. The next
    // step, to 2.65, lies after the shake but still inside that clip.
    RunSeconds(0.1f);
    EXPECT_GT(std::abs(rig->GetTransform()->Position().x), 0.1f);
    RunSeconds(0.35f);
    EXPECT_THAT(rig->GetTransform()->Position(), IsAt(Vector3{}))
        << "a finished shake leaves the camera on its base";
    // The next clip follows at once: the first shaker stays.
    RunSeconds(0.55f);
    // At 3.2 the third clip is playing and asks for a 3D shake, yet the shaker already on the rig
    // is kept and no 3D one joins it.
    EXPECT_EQ(rig->Find<VRAXCineCameraShaker>(), shaker);
    EXPECT_FALSE(rig->Find<VRAX3DCameraShaker>());
    RunSeconds(1);
    // The extra frames let the removal of the shaker go through before the rig is searched.
    RunFrames(2);
    EXPECT_FALSE(rig->Find<VRAXCineCameraShaker>()) << "gone with the last clip";
    EXPECT_THAT(rig->GetTransform()->Position(), IsAt(Vector3{})) << "back on its base";
}

TEST_F(StagingTest, The3DShakerTurnsAndKeepsItsPlace) {
    WriteContent("test/tilt.asset.json", R"({"$class": "ShakeParameters", "duration": 1000,
        "horizontalMove": [[0, 1], [1, 1]], "horizontalRange": [2, 2],
        "verticalMove": [[0, 0], [1, 0]], "verticalRange": [0, 0]})");
    const Ref<SceneObject> lens = SceneObject::Create("Lens");
    lens->GetTransform()->SetPosition({1, 2, 3});
    const Ref<VRAX3DCameraShaker> shaker = lens->Add<VRAX3DCameraShaker>();
    shaker->StartShake(Assets::Load<ShakeParameters>("test/tilt"));
    RunFrames(3);
    // The horizontal curve is a constant 1 and its range is 2, so the turn is 2 degrees about x.
    // This shaker puts the horizontal move into rotation and leaves the position alone.
    EXPECT_NEAR(lens->GetTransform()->LocalEuler().x, 2, 1e-3f);
    EXPECT_THAT(lens->GetTransform()->Position(), IsAt(Vector3{1, 2, 3}));
    shaker->Stop();
    RunFrames(2);
    EXPECT_NEAR(lens->GetTransform()->LocalEuler().x, 2, 1e-3f) << "stopping keeps the last rotation";
}

TEST_F(StagingTest, TheLevelCameraShakerStopsWithItsLevelAndWaitsOnTheLevelClock) {
    WriteContent("test/bump.asset.json", R"({"$class": "ShakeParameters", "duration": 100,
        "horizontalMove": [[0, 1], [1, 1]], "horizontalRange": [1, 1],
        "verticalMove": [[0, 0], [1, 0]], "verticalRange": [0, 0], "delayBeforeRepeat": 500})");
    // This local object hides the fixture's `level` for the rest of the test.
    const Ref<SceneObject> level = SceneObject::Create("LevelCamera");
    const Ref<VRAXCameraShaker> shaker = level->Add<VRAXCameraShaker>();
    shaker->Shake(Assets::Load<ShakeParameters>("test/bump"));
    RunSeconds(0.3f);
    // The level clock does not run here, so the repeat waits for ever.
    EXPECT_EQ(shaker->shakeCount(), 1);
    EXPECT_THAT(level->GetTransform()->Position(), IsAt(Vector3{}));
    RunFrames();
    events.levelFinished.Invoke();
    EXPECT_EQ(shaker->shakeCount(), 0);
    EXPECT_THAT(level->GetTransform()->Position(), IsAt(Vector3{}));
}

TEST_F(StagingTest, LookDirectionsAndTheirBlend) {
    using enum CineLookAtClip::lookAtDirection;
    // Diagonals have components of 0.5 and so a length of about 0.71, not 1. `angle` yields the
    // same vector as north, and `transform` yields zero.
    const struct {
        CineLookAtClip::lookAtDirection direction;
        Vector3 offset;
    } cases[] = {{north, {0, 0, 1}},  {northEast, {0.5f, 0, 0.5f}},
                 {east, {1, 0, 0}},   {southEast, {0.5f, 0, -0.5f}},
                 {south, {0, 0, -1}}, {southWest, {-0.5f, 0, -0.5f}},
                 {west, {-1, 0, 0}},  {northWest, {-0.5f, 0, 0.5f}},
                 {angle, {0, 0, 1}},  {transform, {0, 0, 0}}};
    for (const auto& test : cases) {
        EXPECT_THAT(CineLookAtClip::GetNormalizedVector(test.direction), IsAt(test.offset));
    }
    const Vector3 feet = walker->GetTransform()->Position();
    Play(R"({"$class": "CineLookAtTrack", "clips": [
        {"start": 0, "duration": 2, "direction": "east"}, {"start": 1, "duration": 2, "direction": "north"}]})",
         walker);
    PlayAt(1.5);
    const float toEast = WeightAt(0, stage->Time());
    const float toNorth = WeightAt(1, stage->Time());
    // The target is an optional value that is dereferenced next, so the test has to stop here if
    // there is none.
    ASSERT_TRUE(figure->LookAtTarget());
    // The target lies at the feet plus the mean of both directions by weight. Dividing by the sum
    // keeps the result right if the weights do not add up to 1: 0.6 east and 0.2 north give (0.75,
    // 0, 0.25).
    EXPECT_THAT(*figure->LookAtTarget(), IsAt(feet + Vector3{toEast, 0, toNorth} / (toEast + toNorth)));

    // Sent back into the gap before a clip, the figure looks where the last clip that ended left it.
    Play(R"({"$class": "CineLookAtTrack", "clips": [
        {"start": 0, "duration": 1, "direction": "west"}, {"start": 3, "duration": 1, "direction": "east"}]})",
         walker);
    // Jumping to 3.5 first makes the figure look east. At 2 the last clip to have ended is the
    // west one, so the direction follows from the time and not from what was shown last.
    PlayAt(3.5);
    PlayAt(2);
    EXPECT_THAT(*figure->LookAtTarget(), IsAt(feet + Vector3{-1, 0, 0}));
}

TEST_F(StagingTest, AFaceEasesInFromTheOneItFound) {
    WriteContent("test/faces.asset.json", R"({"$assets": {
        "smile": {"$class": "FacialExpression", "settings": {"eyebrowLeftSad": 100}},
        "frown": {"$class": "FacialExpression", "settings": {"eyebrowLeftSad": 20}}}})");
    Play(R"({"$class": "CineCharacterExpressionTrack", "clips": [
        {"start": 0, "duration": 2, "easeIn": 1, "easeOut": 0.5, "facialExpression": "test/faces:smile"},
        {"start": 1.5, "duration": 2, "easeIn": 0.5, "facialExpression": "test/faces:frown"}]})",
         walker);
    PlayAt(0.3);
    ASSERT_TRUE(figure->GetCurrentFacialExpressionSettings());
    EXPECT_NEAR(figure->GetCurrentFacialExpressionSettings()->eyebrowLeftSad,
                100 * WeightAt(0, stage->Time()), 0.01f)
        << "from the bare face to the clip's";
    // Both clips ease between 1.5 and 2, one out and the other in. The second clip's share of the
    // total weight moves the value from 100 towards 20, so equal weights would give 60.
    PlayAt(1.75);
    const float first = WeightAt(0, stage->Time());
    const float second = WeightAt(1, stage->Time());
    EXPECT_NEAR(figure->GetCurrentFacialExpressionSettings()->eyebrowLeftSad,
                100 + (20 - 100) * second / (first + second), 0.01f)
        << "the one clip's face into the other's";
    PlayAt(3.9);
    EXPECT_FALSE(figure->GetCurrentFacialExpressionSettings()) << "no clip: no face of its own";
}

TEST_F(StagingTest, PropsComeAtFullWeightAndTheFirstOfBackToBackClipsStays) {
    WriteContent("templates/test/cup.template.json", R"({"name": "Cup"})");
    WriteContent("templates/test/spoon.template.json", R"({"name": "Spoon"})");
    Play(R"({"$class": "CineCharacterPropsTrack", "clips": [
        {"start": 0, "duration": 1, "easeIn": 0.5, "easeOut": 0.5, "leftHandProp": "@templates/test/cup"},
        {"start": 1, "duration": 1, "rightHandProp": "@templates/test/cup"},
        {"start": 2, "duration": 1, "leftHandProp": "@templates/test/spoon"}]})",
         walker);
    // The ease in ends at 0.5, exactly where the ease out begins, so the first clip has no stretch
    // at full weight in which to hand over its cup.
    PlayAt(0.5);
    EXPECT_EQ(figure->leftHand->ChildCount(), 0) << "never exactly at full weight";
    PlayAt(1.2);
    EXPECT_EQ(figure->rightHand->ChildCount(), 1);
    PlayAt(2.2);
    // A frame passes before the hands are counted, so that a prop removed during the change of
    // clips is no longer among the children.
    RunFrames();
    EXPECT_EQ(figure->rightHand->ChildCount(), 0) << "a clip with only a left prop empties the right hand";
    EXPECT_EQ(figure->leftHand->ChildCount(), 1);
    PlayAt(3.5);
    EXPECT_EQ(figure->leftHand->ChildCount(), 0);
}

TEST_F(StagingTest, AnUnflattenedShotDrawsTheFigureWholeAndTheTracksLastClipDecidesBlinking) {
    // The flat depth is read from the shared parameters on the next line, so the test stops here
    // if their asset is not there.
    ASSERT_TRUE(GameParameters::HasAsset());
    const float flat = GameParameters::Instance()->defaultCharacterZSize;
    Play(R"({"$class": "CineUnflattenTrack", "clips": [
        {"start": 0, "duration": 1, "isUnflatten": true, "placeHolderAutoBlink": true},
        {"start": 2, "duration": 1, "placeHolderAutoBlink": false}]})",
         walker);
    // The first clip asks for blinking and has full weight, yet blinking is off: the flattening
    // comes from the clip being played and the blinking from the last clip of the track.
    PlayAt(0.5);
    EXPECT_FLOAT_EQ(figure->GetTransform()->LocalScale().z, 1);
    EXPECT_FALSE(figure->autoEyeBlinkEnabled) << "the last clip of the track, though it has not begun";
    // The gap between the clips brings back both defaults, the flat depth and the blinking.
    PlayAt(1.5);
    EXPECT_FLOAT_EQ(figure->GetTransform()->LocalScale().z, flat);
    EXPECT_TRUE(figure->autoEyeBlinkEnabled) << "no clip has weight";
    PlayAt(2.5);
    EXPECT_FALSE(figure->autoEyeBlinkEnabled);
    // The skip comes while the last clip still has weight, so the restored values are due to the
    // event and not to the clip's end.
    events.cinematicSkipped.Invoke();
    EXPECT_FLOAT_EQ(figure->GetTransform()->LocalScale().z, flat);
    EXPECT_TRUE(figure->autoEyeBlinkEnabled) << "a skip gives the figure back as the floor draws it";
}

TEST_F(StagingTest, TheHeaviestPauseClipPlaysItsListAtItsWeightAndTheLastListStays) {
    Play(R"({"$class": "PauseAnimationSetterTrack", "clips": [
        {"start": 0, "duration": 2, "easeOut": 1.5, "AnimationToPlay": "test/clips:serve_LEFT"},
        {"start": 1, "duration": 2, "easeIn": 1.5, "AnimationToPlay": "test/clips:reach",
         "extraAnimations": ["test/clips:serve_right"]}]})",
         walker);
    // The player is looked up on each call instead of being held, so a call made after the track
    // has started finds the one then in use.
    const auto player = [&] { return figure->Owner()->FindInChildren<ClipPlayer>(); };
    // Gives the name of the state with the greatest weight. The earlier state wins a tie, and the
    // name stays empty if no state has any weight.
    const auto leading = [&] {
        std::string name;
        float most = 0;
        for (const Ref<ClipState>& state : player()->States()) {
            if (state->Weight() > most) {
                most = state->Weight();
                name = state->Name();
            }
        }
        return name;
    };
    PlayAt(0.5);
    // The states blend among themselves over some frames, so time is given for the expected clip
    // to take the lead.
    RunFrames(20);
    ASSERT_TRUE(player());
    EXPECT_EQ(leading(), "serve_LEFT");
    EXPECT_FLOAT_EQ(player()->OutputWeight(), 1);
    // The first clip eases out as the second eases in: the heavier one's list, at its own weight.
    PlayAt(1.3);
    const float first = WeightAt(0, stage->Time());
    const float second = WeightAt(1, stage->Time());
    // Guards the case itself: the output weight below says something about the heavier clip only
    // if the first one really is heavier at 1.3.
    ASSERT_GT(first, second);
    EXPECT_FLOAT_EQ(player()->OutputWeight(), first);
    // At 1.9 the first clip has 0.1 seconds of its ease out left and the second has done 0.9 of
    // its 1.5 seconds, so the lead has changed hands.
    PlayAt(1.9);
    ASSERT_GT(WeightAt(1, stage->Time()), WeightAt(0, stage->Time()));
    EXPECT_FLOAT_EQ(player()->OutputWeight(), WeightAt(1, stage->Time()));
    RunFrames(20);
    EXPECT_EQ(leading(), "reach") << "the first of the second clip's list";
    // No clip has weight any more: the last list plays on, at the last weight it was given.
    const float last = player()->OutputWeight();
    PlayAt(3.5);
    RunFrames(5);
    EXPECT_FLOAT_EQ(player()->OutputWeight(), last);
    // The second clip's list has two entries and may have moved on by now, so either of them is
    // accepted.
    EXPECT_TRUE(player()->FindState("reach") || player()->FindState("serve_right"));
    EXPECT_NE(leading(), "serve_LEFT");
}

/// A walk's clip, played by hand.
class WalkTest : public StagingTest {
protected:
    // The text may hold several clips separated by commas, and the first one's behaviour is
    // returned. It comes from the timeline on the stage, so a test can question the same object
    // that moves the figure.
    std::shared_ptr<NavMeshCharacterControlBehaviour> Walk(const std::string& clip) {
        Play(R"({"$class": "NavMeshCharacterControlTrack", "clips": [)" + clip + "]}", walker, 6);
        const auto track = stage->GetTimeline()->Tracks().at(0);
        return track->Clips().at(0).AssetAs<NavMeshCharacterControlClip>()->behaviour;
    }
};

TEST_F(WalkTest, ThePaceCurveFollowsTheEases) {
    auto walk = Walk(R"({"start": 0, "duration": 4, "targetObject": "Window"})");
    Curve plain = walk->CreateAnimationCurve();
    ASSERT_EQ(plain.Keys().size(), 2u);
    // The starting slope is pi / 4, less than the 1 of an even pace, so the figure sets off a
    // little slower. A cubic with this slope at both ends is at about 0.23 after a quarter of the
    // time and back at 0.5 halfway.
    EXPECT_FLOAT_EQ(plain.Keys()[0].outTangent, 0.7853982f);
    EXPECT_FLOAT_EQ(plain.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(plain.Evaluate(0.5f), 0.5f);
    EXPECT_LT(plain.Evaluate(0.25f), 0.25f) << "a little faster in the middle";

    walk = Walk(R"({"start": 0, "duration": 4, "easeIn": 1, "targetObject": "Window"})");
    const Curve eased = walk->CreateAnimationCurve();
    // An ease of 1 second in 4 takes up the first quarter. Speeding up evenly from rest covers
    // half of what a steady pace would in that time, so 0.125 and not 0.25.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(eased.Keys()[0].outTangent, 0);
}

TEST_F(WalkTest, AFigureWalksRoundTheTableToItsTargetAndStaysThere) {
    const auto walk = Walk(R"({"start": 1, "duration": 2, "startObject": "Door", "targetObject": "Window",
        "forceOrientationOnArrive": true, "easeOut": 0.5, "lookAtDirection": "west"})");
    // The path is asked for after the stage has been brought to the clip's start, with the figure
    // already standing at the door.
    PlayAt(1);
    EXPECT_NEAR(Feet().x, -4, 0.1f);
    const NavigationPath* path = walk->GetPath();
    ASSERT_TRUE(path);
    EXPECT_GT(path->corners.size(), 2u) << "the table stands in the way";
    // Door and window both lie at y = 0, so the largest distance from that line measures the
    // detour.
    float farthest = 0;
    for (double t = 1; t < 3; t += 0.05) {
        PlayAt(t);
        farthest = std::max(farthest, std::abs(Feet().y));
    }
    EXPECT_GT(farthest, 0.5f) << "it went round";
    // The clip ends at 3, so one second later the figure must still stand at the window and not
    // return to where it started.
    PlayAt(4);
    EXPECT_NEAR(Feet().x, 6, 1e-3f);
    ASSERT_TRUE(figure->LookAtTarget());
    EXPECT_LT(figure->LookAtTarget()->x, Feet().x) << "it turns west as it arrives";

    // A ratio that rounding puts past the last stretch stays on the last corner.
    Vector3 next;
    // The literal becomes the first float above 1, about 1.00000012. Such a ratio passes the end
    // of every stretch, so without its own case no stretch would be found for it.
    EXPECT_THAT(walk->PositionOnPathForRatio(1.0000001f, next), IsAt(path->corners.back()));
    EXPECT_THAT(walk->PositionOnPathForRatio(0, next), IsAt(path->corners.front()));
    EXPECT_THAT(next, IsAt(path->corners.back()));
}

TEST_F(WalkTest, AWalkWithoutATargetOrAPathLeavesTheFigureWhereItStands) {
    // The figure is put somewhere other than the door, because a start object that was applied in
    // spite of the lacking target would otherwise go unnoticed.
    walker->GetTransform()->SetPosition(projection->ScreenToWorld({1, -2}));
    const Vector3 standing = walker->GetTransform()->Position();
    Walk(R"({"start": 0, "duration": 2, "startObject": "Door"})");
    PlayAt(1);
    EXPECT_THAT(walker->GetTransform()->Position(), IsAt(standing));

    // A target far off every floor gives no corners.
    LoadObjects(R"([{"name": "Moon", "position": [0, 40]}])");
    Walk(R"({"start": 0, "duration": 2, "startObject": "Door", "targetObject": "Moon"})");
    PlayAt(1);
    EXPECT_THAT(walker->GetTransform()->Position(), IsAt(standing));
}

TEST_F(WalkTest, ASkipPutsTheFigureOnTheLastTarget) {
    Walk(R"({"start": 0, "duration": 1, "startObject": "Door", "targetObject": "Window"},
            {"start": 2, "duration": 1, "startObject": "Window", "targetObject": "Door"})");
    // Only the first walk has begun, and it heads for the window. The skip still takes the target
    // of the second walk, the door at x = -4.
    PlayAt(0.5);
    events.cinematicSkipped.Invoke();
    EXPECT_NEAR(Feet().x, -4, 1e-3f);
}

TEST_F(StagingTest, AFadeInTheRenderersBlockKeepsWhatElseTheBlockHoldsAndGivesItsOwnValueBack) {
    LoadObjects(
        R"([{"name": "Guest", "children": [{"name": "Body", "components": {"SpriteRenderer": {}}}]}])");
    const Ref<SpriteRenderer> body = FindObject("Guest/Body", Search::All)->Find<SpriteRenderer>();
    PropertyBlock own;
    own.SetColor("_Color", Color{1, 0, 0, 1});  // as a built guest keeps its colours
    own.SetFloat("_Alpha", 0.8f);
    body->SetPropertyBlock(own);
    // The track is bound to Guest, while the renderer sits on its child Body, so the fade has to
    // reach renderers below the bound object.
    Play(R"({"$class": "TimelineMaterialPropertyBlockTrack", "clips": [
        {"start": 1, "duration": 2, "easeIn": 1, "parameters": [{"name": "_Alpha", "floatValue": 0}]}]})",
         FindObject("Guest", Search::All));
    PlayAt(1.5);
    const float weight = WeightAt(0, stage->Time());
    // The fade runs from the block's own 0.8 to the clip's 0, so a weight of 0.5 gives 0.4.
    // Starting from anything but the block's value would make the guest jump as the clip begins.
    EXPECT_NEAR(body->GetPropertyBlock().GetFloat("_Alpha"), 0.8f * (1 - weight), 1e-4f);
    // The colour is in the same block, so writing a new block with nothing but the faded value
    // would lose it.
    EXPECT_EQ(body->GetPropertyBlock().GetColor("_Color"), (Color{1, 0, 0, 1}));
    PlayAt(3.5);
    EXPECT_FLOAT_EQ(body->GetPropertyBlock().GetFloat("_Alpha"), 0.8f)
        << "its own value once the clip is over";
    EXPECT_EQ(body->GetPropertyBlock().GetColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(StagingTest, MaterialCopiesBlendTwoClipsAndTheSharedMaterialStays) {
    LoadObjects(R"([{"name": "Lamp", "components": {"SpriteRenderer": {}}}])");
    const Ref<SpriteRenderer> lamp = FindObject("Lamp", Search::All)->Find<SpriteRenderer>();
    // The shared material is held before the track plays, because afterwards the renderer hands
    // out the copy.
    const Ref<Material> shared = lamp->SharedMaterial();
    Play(R"({"$class": "TimelineMaterialParametersTrack", "clips": [
        {"start": 0, "duration": 2, "parameters": [{"name": "_Emission", "floatValue": 1}]},
        {"start": 1, "duration": 2, "parameters": [{"name": "_Emission", "floatValue": 0.5}]}]})",
         FindObject("Lamp", Search::All));
    PlayAt(1.5);
    const float first = WeightAt(0, stage->Time());
    const float second = WeightAt(1, stage->Time());
    EXPECT_NE(lamp->SharedMaterial(), shared);
    // The two values are summed by weight: at 0.5 each, 0.5 * 1 + 0.5 * 0.5 = 0.75. The material's
    // own value is 0 and adds nothing to the sum.
    EXPECT_NEAR(lamp->SharedMaterial()->GetFloat("_Emission"), first + 0.5f * second, 1e-4f);
    // Other renderers may use the shared material, so the blend must not reach it.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Emission"), 0);
}

}  // namespace

namespace {

/// The 3D camera between its two reference shapes, by its camera's own aspect.
TEST(Cine3DCameraTest, TheShotFollowsTheScreensShapeBetweenItsTwoReferences) {
    // Shapes outside the two references keep the nearer one's values, as 1.0 and 3 show. The third
    // case lies midway, at (1.333 + 2.333) / 2 = 1.833, and gets the midway values: a field of
    // view of 35 and z = 0.
    const struct {
        float aspect;
        float fieldOfView;
        float z;
    } cases[] = {{1.0f, 40, -1}, {4.0f / 3, 40, -1}, {(4.0f / 3 + 21.0f / 9) / 2, 35, 0}, {3, 30, 1}};
    for (const auto& test : cases) {
        const Ref<SceneObject> object = SceneObject::Create("Cine3D_Camera");
        // The object is kept inactive while its parts are added and filled in, because the fit
        // happens on activation and would otherwise find neither the camera nor the references.
        object->SetActive(false);
        const Ref<Camera> lens = object->Add<Camera>();
        lens->orthographic = false;
        // A fixed aspect makes the result independent of the window size that an earlier test has
        // left.
        lens->fixedAspect = test.aspect;
        const Ref<Cine3DCamera> fit = object->Add<Cine3DCamera>();
        fit->camera = lens;
        fit->smallestRatio = {4, 3, 40, -1, 1, 1};
        fit->highestRatio = {21, 9, 30, 1, 1, 1};
        fit->additionalZoomFactor = 1;
        object->SetActive(true);
        EXPECT_NEAR(lens->fieldOfView, test.fieldOfView, 1e-3f) << test.aspect;
        EXPECT_NEAR(object->GetTransform()->LocalPosition().z, test.z, 1e-3f) << test.aspect;
        // The camera goes at once, so the next case does not run beside it.
        DestroyNow(object);
    }
}

}  // namespace
