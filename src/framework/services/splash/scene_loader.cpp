/*
 * Holds the first logos, cross-fades them a little each frame, then loads the scene after the
 * active one in the build order. LoadNextScene keeps the time and sets canFade, without which
 * OnUpdate changes nothing.
 */
#include "framework/services/splash/scene_loader.h"

#include "engine/data/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace {

constexpr float kSecondsBeforeFade = 5;
// Alpha moves by 1 per second, so the fade takes about one second, and the new logo stands for
// about two more before the load.
constexpr float kSecondsAfterFadeStart = 3;

void AddAlpha(Image& image, float amount) {
    image.SetColor(image.GetColor().WithAlpha(image.GetColor().a + amount));
}

}  // namespace

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("qvSplashComponents", &SceneLoader::qvSplashComponents);
    type.Field("QXFSplash", &SceneLoader::QXFSplash);
}
REGISTER_TYPE(SceneLoader);

void SceneLoader::OnStart() {
    QXFSplash->SetColor(QXFSplash->GetColor().WithAlpha(0));
    StartRoutine(LoadNextScene());
}

Routine SceneLoader::LoadNextScene() {
    co_await Seconds(kSecondsBeforeFade);
    canFade = true;
    co_await Seconds(kSecondsAfterFadeStart);
    Scenes::Load(Scenes::Active()->BuildIndex() + 1);
}

void SceneLoader::OnUpdate() {
    if (!canFade) {
        return;
    }
    for (const Ref<Image>& image : qvSplashComponents) {
        AddAlpha(*image, -Time::Delta());
    }
    AddAlpha(*QXFSplash, Time::Delta());
}
