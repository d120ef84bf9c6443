#include "targets.h"

using namespace engine;

std::vector<Ref<SceneObject>> VisibleObjects(const std::string& target) {
    return FindObjects(target);
}
