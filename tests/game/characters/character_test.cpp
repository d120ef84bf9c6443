/*
 * Checks a character by what its parts show after a number of frames: the model's yaw, the weights
 * of the head's blend shapes and the arm's x, which tells the test clips apart. Figure and walker
 * come from FigureTest, and game events start, skip and end the cinematic. The numbers rest on 60
 * frames to the second.
 */
#include "figure_test.h"
#include "game/characters/character_parameters.h"

namespace {

class CharacterTest : public FigureTest {
protected:
    float Shape(int index) const { return figure->headSkinnedMeshRenderer->BlendShapeWeight(index); }

    /// The most that a blend shape reaches in that time.
    float PeakOf(int index, int frames) const {
        // Weights are read after each frame, so one that stood before the call counts only if it
        // lasts through a frame.
        float peak = 0;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            peak = std::max(peak, Shape(index));
        }
        return peak;
    }
};

TEST_F(CharacterTest, TurnsAtItsSpeedAndPastItsTargetByAnOffset) {
    figure->SetRotateSpeed(60);
    figure->SetLookAtTarget(figure->GetTransform()->Position() + kRight);
    RunFrames(30);
    // At 60 degrees a second, 30 frames cover 30 of the 90 degrees to the target.
    EXPECT_NEAR(figure->characterTransform->Euler().y, 30, 0.1f);
    figure->OffsetLookAt(45, "test");
    RunSeconds(3);
    EXPECT_NEAR(figure->characterTransform->Euler().y, 135, 0.2f);
    figure->PushOrientation();
    walker->SetLookAt(figure->GetTransform()->Position() - kRight, true);
    EXPECT_NEAR(figure->characterTransform->Euler().y, 270, 0.2f);
    figure->PopOrientation();
    RunSeconds(4);
    // The pop brings back the target at 90 without the offset of 45. The half turn from 270 takes
    // three of the four seconds.
    EXPECT_NEAR(figure->characterTransform->Euler().y, 90, 0.2f);
}

TEST_F(CharacterTest, BlinksAndSpeaksAndOpensItsEyesAgain) {
    EXPECT_EQ(PeakOf(13, 330), 0);
    figure->SetAutoEyeBlink(true);
    EXPECT_EQ(PeakOf(13, 20), 100);
    // Shape 14 is first read after the 20 frames of the blink and must then stay at zero for a
    // second.
    EXPECT_EQ(PeakOf(14, 60), 0);

    figure->EnableMouthMovement(0);
    EXPECT_EQ(PeakOf(8, 10), 0);
    figure->EnableMouthMovement(500);
    // 500 lasts about 30 frames, so the mouth moves within these 31 and is still in the next ten.
    EXPECT_GT(PeakOf(8, 31), 60);
    EXPECT_EQ(PeakOf(8, 10), 0);
}

TEST_F(CharacterTest, BlendsFromFaceToFaceEvenWithoutParameters) {
    figure->characterParameters = nullptr;
    const auto smile = std::make_shared<FacialExpression::Settings>();
    smile->mouthSmileLeft = 80;
    figure->BlendInFacialExpressionSettings(smile);
    RunFrames(3);
    // Half of 80 after three frames: with no parameters to consult, the blend still takes time
    // instead of jumping.
    EXPECT_NEAR(Shape(0), 40, 1);
    RunFrames(5);
    EXPECT_EQ(Shape(0), 80);
    figure->SetCurrentFacialExpressionSettings(std::make_shared<FacialExpression::Settings>());
    RunFrames();
    EXPECT_EQ(Shape(0), 0);
    EXPECT_TRUE(TakeError("No character parameters for mouth movement"));
}

TEST_F(CharacterTest, CinematicClipsPlayInTurnJumpToTheLastOnASkipAndEndWithTheCinematic) {
    EventHolder& events = GameEventSystem::Events();
    events.introStarted.Invoke();
    figure->ChangeCinematicAnimation({Clip("serve_LEFT"), Clip("serve_right")}, true);
    RunFrames(2);
    EXPECT_EQ(Arm(), -1);
    RunSeconds(3);
    // The second clip ended about a second ago, yet the arm keeps its last pose; only the end of
    // the intro below sends it back to idle.
    EXPECT_EQ(Arm(), 1);

    figure->ChangeCinematicAnimation({Clip("reach"), Clip("serve_LEFT")}, true);
    RunFrames(5);
    events.dialogSkipped.Invoke();
    RunSeconds(0.4f);
    // Unskipped, "reach" would still be playing and have the arm at a positive x.
    EXPECT_EQ(Arm(), -1);

    events.introFinished.Invoke();
    RunSeconds(2);
    EXPECT_EQ(Arm(), 0);
}

}  // namespace
