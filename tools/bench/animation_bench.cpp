/*
 * Measures the time of one frame with twelve animated figures and a hundred looping tweens, and
 * counts the allocations made meanwhile. The clips and their controller are built as text and
 * parsed, and all figures share that controller. The scene runs for a while before the timing
 * starts, and is torn down after it.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/data/reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/tween/transform_tweens.h"

using namespace engine;

constexpr int kBones = 9;
constexpr int kBlendShapes = 29;

/// A looping clip that moves every bone and blend shape.
static std::string BusyClip(int amount) {
    // The first key stands alone so that each later one can begin with a comma. Tracks start and
    // end at 0, so the loop has no jump.
    std::string keys = R"("Bone0:position.y": [[0, 0], [0.5, 0.1], [1, 0]])";
    for (int bone = 0; bone < kBones; ++bone) {
        keys += Format(R"(, "Bone{0}:rotation": [[0, 0], [0.3, [{1}, 5, {0}]], [0.7, -{1}], [1, 0]])", bone,
                       amount);
    }
    for (int shape = 0; shape < kBlendShapes; ++shape) {
        keys += Format(R"(, "shape.{}": [[0, 0], [0.4, {}], [1, 0]])", shape, amount);
    }
    return R"({"clip": {"loop": true, "keys": {)" + keys + "}}}";
}

/// Each cross-fade lasts until the next begins, so two clips always mix.
static Ref<AnimatorController> RestlessController() {
    // The two amounts differ, so mixing the clips gives values that neither has alone.
    const std::string text = R"({"states": {"Walk": )" + BusyClip(20) + R"(, "Run": )" + BusyClip(40) + R"(},
        "transitions": [{"from": "Walk", "to": "Run", "fade": 1}, {"from": "Run", "to": "Walk", "fade": 1}]})";
    Ref<AnimatorController> controller;
    Reader().Read(controller, Node::Parse(text, "bench"));
    return controller;
}

static void AddFigure(const Ref<AnimatorController>& controller, const Ref<Transform>& parent) {
    const auto figure = SceneObject::Create("Figure", parent);
    Ref<Transform> bone = figure->GetTransform();
    for (int i = 0; i < kBones; ++i) {
        // Each bone hangs from the one before, so moving Bone0 carries the other eight along. The
        // names must match those in BusyClip.
        bone = SceneObject::Create(Format("Bone{}", i), bone)->GetTransform();
    }
    figure->Add<SkinnedMeshRenderer>();
    figure->Add<Animator>()->SetController(controller);
}

static void RunAFrameOfTwelveFiguresAndAHundredTweens(benchmark::State& state) {
    constexpr float kFrame = 1.f / 60;
    const Ref<Transform> root = SceneObject::Create("Crowd")->GetTransform();
    const Ref<AnimatorController> controller = RestlessController();
    for (int i = 0; i < 12; ++i) {
        AddFigure(controller, root);
    }
    for (int i = 0; i < 100; ++i) {
        TweenPosition(SceneObject::Create("Box", root)->GetTransform(), {5, 2, 0}, 1).Looping();
    }
    // Five seconds of frames, so that allocations made only at the start stay out of the count.
    for (int i = 0; i < 300; ++i) {
        Frame::Run(kFrame);
    }
    const size_t before = AllocationCount();
    for (auto _ : state) {
        Frame::Run(kFrame);
    }
    // Taken before the counter is stored, which may itself allocate. It is the total for all
    // iterations, not for one frame.
    const size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    // The benchmark library may call this function several times, and a crowd left behind would
    // add to the next run's work.
    DestroyNow(root->Owner());
}
BENCHMARK(RunAFrameOfTwelveFiguresAndAHundredTweens)->Unit(benchmark::kMicrosecond);
