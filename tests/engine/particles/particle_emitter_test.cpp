/*
 * Creates emitters from JSON, runs a set number of frames and checks the number of particles,
 * their places and the pixels they leave. The expected numbers rest on 60 frames making one
 * second. Lifetimes of 9 seconds keep particles alive until the checks, so a count shows how many
 * were sent out.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleEmitterTest : public EngineTest {
protected:
    // Puts the fields bare between the emitter's braces, so "burst": 5 becomes {"burst": 5}; the
    // doubled braces are Format's way to write single ones. Each call makes a new object and
    // returns its own emitter.
    Ref<ParticleEmitter> Load(std::string_view fields, std::string_view children = "[]") {
        const auto scene = LoadObjects(
            Format(R"([{{"name": "Sparks", "components": {{"ParticleEmitter": {{{}}}}}, "children": {}}}])",
                   fields, children));
        return scene->Roots().front()->Find<ParticleEmitter>();
    }
};

TEST_F(ParticleEmitterTest, SendsOutItsBurstAndRateWithoutTheGamesRandomSource) {
    const struct {
        const char* fields;
        size_t count;
        bool emitting;
    } cases[] = {
        {R"("burst": 5, "rate": 21, "duration": 0.5, "lifetime": 9)", 15, false},
        {R"("burst": 5, "duration": 0.4, "looping": true, "lifetime": 9)", 15, true},
        {R"("rate": 1e12, "maxCount": 7, "looping": true, "lifetime": 9)", 7, true},
        {R"("burst": 5, "duration": 0.1, "lifetime": [0.2, 0.9])", 0, false},
        {R"("burst": 5, "playOnEnable": false, "lifetime": 9)", 0, false},
    };
    // A copy of the game's random source. Its next bits match those of the original at the end if
    // nothing has drawn from the original in between.
    RandomSource untouched = Random();
    for (const auto& [fields, count, emitting] : cases) {
        const auto emitter = Load(fields);
        RunFrames(60);
        EXPECT_EQ(emitter->Particles().size(), count) << fields;
        EXPECT_EQ(emitter->IsEmitting(), emitting) << fields;
    }
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(ParticleEmitterTest, StoppingLetsParticlesLiveAndReachesTheEmittersBelow) {
    const auto emitter = Load(R"("burst": 3, "destroyWhenDone": true)",
                              R"([{"name": "Dust", "components": {"ParticleEmitter": {"burst": 2}}}])");
    const auto dust = Named<ParticleEmitter>("Dust");
    RunFrames(2);
    // Play on an emitter that already runs must not send the burst again; the dust below still has
    // its 2 particles.
    emitter->Play();
    RunFrames(2);
    emitter->Stop();
    EXPECT_FALSE(dust->IsEmitting());
    EXPECT_EQ(dust->Particles().size(), 2u);

    emitter->Restart();
    // Restart removes the old particles at once, while the new burst comes with the next frame.
    EXPECT_TRUE(dust->Particles().empty());
    RunFrames();
    EXPECT_EQ(dust->Particles().size(), 2u);
    RunSeconds(1.2f);
    // The reference turns false once its object is destroyed, which happens here without any call
    // from the test.
    EXPECT_FALSE(emitter);
}

TEST_F(ParticleEmitterTest, ParticlesUseItsUnitsAndClockAndFollowItUnlessLeftBehind) {
    const std::string rising = R"("burst": 1, "spread": 0, "speed": 100, "lifetime": 9, "unscaled": true)";
    const auto carried = Load(rising);
    const auto left = Load(rising + R"(, "leavesBehind": true)");
    // The game's clock stops, so just the unscaled time can move the particles.
    Time::SetScale(0);
    for (const auto& emitter : {carried, left}) {
        // Turns the speed of 100 into 1 world unit a second, hence the height of 1 expected below.
        emitter->GetTransform()->SetLocalScale(Vector3(0.01f));
        emitter->GetTransform()->SetPosition({2, 0, 0});
    }
    RunFrames(61);
    for (const auto& [emitter, x] : {std::pair(carried, 7.f), std::pair(left, 2.f)}) {
        // Moved with no frame run afterwards. The carried particle goes along to x 7, and the one
        // left behind stays at x 2, where it was sent out.
        emitter->GetTransform()->SetPosition({7, 0, 0});
        EXPECT_LT(Distance(emitter->WorldPositionOf(emitter->Particles().at(0)), Vector3(x, 1, 0)), 0.01f);
    }
}

TEST_F(ParticleEmitterTest, DrawsAParticleWithItsTrailBehindIt) {
    Screen::SetWindowSize({200, 200});
    LoadObjects(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}}])");
    Load(R"("burst": 1, "heading": 0, "spread": 0, "speed": 4, "size": 1, "lifetime": 9, "trailTime": 0.8,
            "trailWidth": 1, "colors": ["#FF0000"])");
    RunFrames(61);
    const Bitmap picture = Graphics::Capture();
    // After one second at speed 4 the particle is 4 units right of the middle. That is pixel 180,
    // so a unit takes 20 pixels.
    EXPECT_GT(picture.At(180, 100).r, 240);
    EXPECT_EQ(picture.At(180, 100).g, 0);
    // The trail covers 0.8 * 4 = 3.2 units, or 64 pixels, back to about 116. Pixel 150 is near its
    // middle, where it has faded to about half.
    EXPECT_NEAR(picture.At(150, 100).r, 128, 40);
    // This is 15 pixels off the path, while a trail 1 unit wide reaches 10 to each side.
    EXPECT_EQ(picture.At(150, 115).r, 0);
    EXPECT_EQ(picture.At(105, 100).r, 0);
}

TEST_F(ParticleEmitterTest, ShowsAndFadesWithItsCanvas) {
    Screen::SetWindowSize({200, 200});
    LoadObjects(
        R"([{"name": "Overlay", "rect": "fill", "components": {"Canvas": {}, "CanvasGroup": {"alpha": 0.5}},
        "children": [{"name": "Nested", "rect": "fill", "components": {"Canvas": {},
            "ParticleEmitter": {"burst": 1, "size": 40, "lifetime": 9}}}]}])");
    RunFrames(2);
    // The outer canvas's alpha of 0.5 has to reach through the nested canvas: half of 255 is about
    // 128.
    EXPECT_NEAR(Graphics::Capture().At(100, 100).r, 128, 3);
    // No frame runs before the next picture, so switching off the canvas must hide the particles
    // at once.
    Named<Canvas>("Nested")->SetEnabled(false);
    EXPECT_EQ(Graphics::Capture().At(100, 100).r, 0);
}

}  // namespace
}  // namespace engine
