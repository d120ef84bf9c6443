/*
 * Measures the wall time of drawing whole frames off screen: one crowded scene of sprites and
 * labels, and one full-screen dimmer with and without a hole. Each benchmark builds a scene, makes
 * it the active one and hands it to `DrawRepeatedly`, which times only the drawing and then
 * destroys the scene. The library may call a benchmark function several times with growing
 * iteration counts, so each call has to build its scene afresh and leave nothing behind.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/data/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

using namespace engine;

namespace {

/// Draws the scene's first frame once, off the clock, then as often as the benchmark asks, and drops the
/// scene.
void DrawRepeatedly(benchmark::State& state, const Ref<Scene>& scene) {
    Frame::Run(1.f / 60);
    // The loop below starts the clock, so work that only a first draw does stays out of the
    // figures.
    Graphics::DrawOffScreen();
    for (auto _ : state) {
        Graphics::DrawOffScreen();
    }
    state.counters["drawCalls"] = Graphics::DrawCallCount();
    // Objects left over would otherwise add to what the next benchmark draws.
    DestroyNow(scene);
}

}  // namespace

static void Draw2000SpritesAnd200Labels(benchmark::State& state) {
    const Ref<Scene> scene = Scenes::CreateEmpty("Drawing");
    Scenes::SetActive(scene);
    SceneObject::Create("Camera")->Add<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    // The list must hold at least one picture, because the index below is taken modulo its size:
    // with 30 pictures, sprite 31 uses picture 1.
    const std::vector<std::string> pictures = ContentFiles::List("art/products", ".svg");
    for (size_t i = 0; i < 2000; ++i) {
        const Ref<SpriteRenderer> sprite = SceneObject::Create("Sprite")->Add<SpriteRenderer>();
        sprite->SetSprite(Assets::Load<Sprite>(pictures[i % pictures.size()]));
        // Depths run from -5 to 5 and the camera stands at -10, so every sprite lies in front of
        // it.
        sprite->GetTransform()->SetPosition(Random().InsideUnitSphere() * 5.f);
        sprite->GetTransform()->SetLocalScale(Vector3(0.3f));
    }
    const Ref<Canvas> canvas = SceneObject::CreateRect("Canvas")->Add<Canvas>();
    for (int i = 0; i < 200; ++i) {
        const Ref<Label> label = SceneObject::CreateRect("Label", canvas->GetTransform())->Add<Label>();
        label->SetText("Room " + std::to_string(i));
        label->GetRect()->SetAnchoredPosition(Random().InsideUnitCircle() * 350.f);
    }
    DrawRepeatedly(state, scene);
}
// Real time decides the iteration count and the result, so work done on other threads counts too.
BENCHMARK(Draw2000SpritesAnd200Labels)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

/// A screen-wide dimmer, plain or with the tip's hole, drawn alone at the given window size.
void DrawDimmer(benchmark::State& state, bool holed) {
    // Both dimmer benchmarks share this scene and differ only in the material, so the gap between
    // their times is the cost of the hole.
    const Ref<Scene> scene = Scenes::CreateEmpty("Dimmer");
    Scenes::SetActive(scene);
    SceneObject::Create("Camera")->Add<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    const Ref<Canvas> canvas = SceneObject::CreateRect("Canvas")->Add<Canvas>();
    const Ref<Image> dimmer = SceneObject::CreateRect("Dimmer", canvas->GetTransform())->Add<Image>();
    // Anchored to the parent's opposite corners with no extra size, the image covers the canvas
    // whatever its size.
    dimmer->GetRect()->SetAnchors({0, 0}, {1, 1});
    dimmer->GetRect()->SetSizeDelta({0, 0});
    dimmer->SetColor({0.12f, 0.18f, 0.29f, 0.69f});
    if (holed) {
        const Ref<Material> hole = Assets::Create<Material>(Shading::Hole);
        hole->SetVector("_Hole", {0, 0, 120, 30});
        dimmer->SetMaterial(hole);
    }
    DrawRepeatedly(state, scene);
}

}  // namespace

// The tip's dimmer is to cost no more than one blended quad over the whole screen.
static void DrawOneBlendedFullScreenQuad(benchmark::State& state) {
    DrawDimmer(state, false);
}
BENCHMARK(DrawOneBlendedFullScreenQuad)->Unit(benchmark::kMillisecond)->UseRealTime();

static void DrawTheTipDimmerWithItsHole(benchmark::State& state) {
    DrawDimmer(state, true);
}
BENCHMARK(DrawTheTipDimmerWithItsHole)->Unit(benchmark::kMillisecond)->UseRealTime();
