/*
 * Content checks that walk the children of a checker component and log an error for each thing out
 * of place, without changing anything. The checks in `SanityCheck` end by calling the base class,
 * while the extra scenery check is reached through a hook registered with `ContentCheck`.
 */
#include "game/flow/locations/content_checkers.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/services/mockups/mockup.h"
#include "game/flow/parameters/ld_shared_settings.h"

namespace {

constexpr std::string_view kEnvironmentMaterial = "MAT_SpriteEnvironment";
/// Where "MainFrame" has the camera: `checkcontent` runs no scene, so it finds none.
constexpr float kUsualCameraZ = -14;

// The constant exists for its initializer, which registers the hook during static initialization.
// The hook is offered objects of any type, so the cast picks out the environment checkers.
const bool checked = ContentCheck::AddForEach([](Object& object) {
    if (const auto* checker = dynamic_cast<const EnvironmentChecker*>(&object)) {
        checker->LDSanityCheck(LDSharedSettings::Instance());
    }
});

}  // namespace

REGISTER_TYPE(EnvironmentChecker);

void EnvironmentChecker::SanityCheck() {
    for (const Ref<SpriteRenderer>& renderer : FindAllInChildren<SpriteRenderer>(Search::All)) {
        // Only the start of the material's name is compared, so "MAT_SpriteEnvironment_Night"
        // would pass too. A renderer without a sprite is skipped, since `LDSanityCheck` reports
        // it.
        if (renderer->GetSprite() && !renderer->SharedMaterial()->Name().starts_with(kEnvironmentMaterial)) {
            LogError(Format("Environment sprite {} has a sprite ({}) that doesn't use {}", renderer->Name(),
                            renderer->GetSprite()->Name(), kEnvironmentMaterial));
        }
    }
    QXFComponent::SanityCheck();
}

void EnvironmentChecker::LDSanityCheck(const Ref<LDSharedSettings>&) const {
    // Two searches: one for a mockup anywhere that `FindOfType` reaches, one through the whole
    // hierarchy this checker belongs to, starting from its root and not from the checker itself.
    if (FindOfType<Mockup>() || GetTransform()->Root()->FindInChildren<Mockup>(Search::All)) {
        LogError("A mockup has been left in the scene (" + Name() + ")");
    }
    for (const Ref<SpriteRenderer>& renderer : FindAllInChildren<SpriteRenderer>(Search::All)) {
        if (!renderer->GetSprite()) {
            LogError("Environment sprite " + renderer->Name() + " has no sprite");
        }
    }
}

REGISTER_TYPE(LDChecker);

void LDChecker::SanityCheck() {
    const float cameraZ = Camera::Main() ? Camera::Main()->GetTransform()->Position().z : kUsualCameraZ;
    for (const Ref<Canvas>& canvas : FindAllInChildren<Canvas>(Search::All)) {
        // The camera looks towards greater z, so a smaller z is behind it. With the camera at -14,
        // a canvas at -20 is reported and one at exactly -14 passes.
        if (canvas->GetTransform()->Position().z < cameraZ) {
            LogError("Canvas " + canvas->Name() + " is behind the camera and can't be clicked");
        }
    }
    for (const Ref<SpriteRenderer>& renderer : FindAllInChildren<SpriteRenderer>(Search::All)) {
        LogError(renderer->Name() + " has a sprite renderer, which is not allowed in level-design objects");
    }
    QXFComponent::SanityCheck();
}
