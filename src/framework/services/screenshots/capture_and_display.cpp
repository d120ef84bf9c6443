/*
 * Grabs the screen and lays the grab over it on an image. ToggleBlur works on the instance enabled
 * last: it hides a visible image, or else starts Capture, which calls CaptureWithMaterial twice so
 * that the second grab takes in the result of the first.
 */
#include "framework/services/screenshots/capture_and_display.h"

#include "engine/data/describe.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "framework/services/debug/cheat_function.h"

void CaptureAndDisplay::Describe(Type<CaptureAndDisplay>& type) {
    type.Field("targetImage", &CaptureAndDisplay::targetImage);
    type.Field("applyForCapture", &CaptureAndDisplay::applyForCapture);
    type.Field("applyForDisplay", &CaptureAndDisplay::applyForDisplay);
    AddCheat(type, CheatCategory::Global, "ToggleBlur", &ToggleBlur);
}
REGISTER_TYPE(CaptureAndDisplay);

void CaptureAndDisplay::OnEnable() {
    instance = this;
}

void CaptureAndDisplay::ToggleBlur() {
    if (!instance) {
        LogWarning("There is no CaptureAndDisplay to blur with");
    } else if (instance->targetImage->IsEnabled()) {
        instance->targetImage->SetEnabled(false);
    } else {
        instance->StartRoutine(instance->Capture());
    }
}

// Hides the image and lets a frame pass, so that the first grab is free of an old backdrop. After
// one more frame the second grab picks up the screen as drawn through applyForCapture, and
// applyForDisplay goes over that.
Routine CaptureAndDisplay::Capture() {
    GetTransform()->MoveToLast();
    targetImage->SetEnabled(false);
    co_await NextFrame();
    CaptureWithMaterial(applyForCapture);
    co_await NextFrame();
    CaptureWithMaterial(applyForDisplay);
}

void CaptureAndDisplay::CaptureWithMaterial(Ref<Material> material) {
    // Filled afterwards, so that it stays out of the shared atlas.
    const Ref<Texture> grab = Assets::Create<Texture>();
    grab->SetPixels(Graphics::Capture());
    targetImage->SetMaterial(std::move(material));
    targetImage->SetSprite(Sprite::Create(grab));
    targetImage->SetEnabled(true);
}
