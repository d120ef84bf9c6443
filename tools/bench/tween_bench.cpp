/*
 * Times a frame that advances a hundred tweens, four kinds on each of 25 boxes, and counts what
 * those frames allocate.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

using namespace engine;

static void RunAFrameOfAHundredTweens(benchmark::State& state) {
    constexpr float kFrame = 1.f / 60;
    const auto root = SceneObject::Create("Tweens");
    for (int i = 0; i < 25; ++i) {
        const auto box = SceneObject::Create("Box", root->GetTransform())->GetTransform();
        // The tweens last from half a second to two seconds. All of them loop, so none runs out
        // however many frames are timed.
        TweenPosition(box, {5, 2, 0}, 1).WithEase(Ease::OutElastic).Looping();
        TweenLocalRotation(box, {0, 0, 90}, 2).Looping();
        PunchScale(box, Vector3(0.2f), 0.5f).Looping();
        ShakePosition(box, 0.3f, {}).Looping();
    }
    // The first frame is run untimed and uncounted, which keeps its start-up work out of both
    // results.
    Frame::Run(kFrame);
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        Frame::Run(kFrame);
        allocations += AllocationCount() - before;
    }
    // This is the sum over all timed frames, not the count for one.
    state.counters["allocations"] = static_cast<double>(allocations);
    DestroyNow(root);
}
BENCHMARK(RunAFrameOfAHundredTweens)->Unit(benchmark::kMicrosecond);
