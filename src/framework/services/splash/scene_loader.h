#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Image;
}

/// A fixed splash scene: one set of logos fades into another, and the next scene follows.
class SceneLoader : public Component {
public:
    static void Describe(Type<SceneLoader>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine LoadNextScene();

    std::vector<Ref<Image>> qvSplashComponents;
    Ref<Image> QXFSplash;
    bool canFade = false;
};
