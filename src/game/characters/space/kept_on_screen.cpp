#include "game/characters/space/kept_on_screen.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "game/characters/space/plane_proj.h"

void KeptOnScreen::Describe(Type<KeptOnScreen>& type) {
    type.Field("margin", &KeptOnScreen::margin);
}
REGISTER_TYPE(KeptOnScreen);

// Texts grow and drift as they play, so this is worked out in every frame; once moved, a text is not moved
// back, which would make it wander.
void KeptOnScreen::OnLateUpdate() {
    const Ref<Camera> camera = PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    std::optional<Bounds> texts;
    for (const Ref<Label>& label : Owner()->FindAllInChildren<Label>()) {
        for (const Vector3& corner : label->GetRect()->WorldCorners()) {
            if (!texts) {
                texts = Bounds{corner, corner};
            }
            texts->Encapsulate(corner);
        }
    }
    if (!texts) {
        return;
    }
    const Vector3 low = camera->ViewportToWorld({0, 0, 0}) + Vector3(margin, margin, 0);
    const Vector3 high = camera->ViewportToWorld({1, 1, 0}) - Vector3(margin, margin, 0);
    Vector3 shift{};
    if (texts->max.x - texts->min.x <= high.x - low.x) {
        shift.x = std::max(low.x - texts->min.x, 0.f) + std::min(high.x - texts->max.x, 0.f);
    }
    shift.y = std::min(high.y - texts->max.y, 0.f);
    if (shift != Vector3()) {
        GetTransform()->SetPosition(GetTransform()->Position() + shift);
    }
}
