/*
 * Times text in two ways: whole frames that draw many labels at rest, and the layout of one
 * paragraph that changes every round. The first also reports the allocations and draw calls of a
 * single frame, taken before timing starts.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/core/format.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

using namespace engine;

static void DrawAFrameOfTwoHundredLabels(benchmark::State& state) {
    const auto root = SceneObject::CreateRect("Canvas");
    root->Add<Canvas>();
    for (int i = 0; i < 200; ++i) {
        const auto label = SceneObject::CreateRect("Label", root->GetTransform())->Add<Label>();
        // Ten columns by twenty rows: label 0 stands at (-500, -300) and label 199 at (400, 270).
        // Font sizes run from 12 to 19.
        label->GetRect()->SetAnchoredPosition(Vector2(i % 10 - 5, i / 10 - 10) * Vector2(100, 30));
        label->SetFontSize(static_cast<float>(12 + i % 8));
        label->SetText(Format("Table <color=red>{}</color>", i));
    }
    auto frame = [] {
        Frame::Run(1.f / 60);
        Graphics::DrawOffScreen();
    };
    // Two frames go uncounted, so that first-time work stays out of the allocation count taken
    // over the third.
    frame();
    frame();
    const size_t before = AllocationCount();
    frame();
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
    state.counters["drawCalls"] = Graphics::DrawCallCount();
    for (auto _ : state) {
        frame();
    }
    DestroyNow(root);
}
BENCHMARK(DrawAFrameOfTwoHundredLabels)->Unit(benchmark::kMillisecond);

static void ShapeAndFitAParagraph(benchmark::State& state) {
    TextLayout layout;
    int round = 0;
    for (auto _ : state) {
        // The round's number makes each text new, so a layout kept from the last round would not
        // fit it. The layout object itself is reused.
        layout.SetText(
            Format("Somebody left the <color=red>harbour inn</color> at {} past nine, and in a hurry.",
                   ++round),
            {.shrinkToFit = true});
        layout.Place({0, 0, 300, 80});
    }
}
BENCHMARK(ShapeAndFitAParagraph)->Unit(benchmark::kMicrosecond);
