#include "game/characters/space/kept_on_screen.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "game/characters/space/plane_proj.h"

void KeptOnScreen::Describe(Type<KeptOnScreen>& type) {
    type.Field("margin", &KeptOnScreen::margin);
    type.Field("gap", &KeptOnScreen::gap);
}
REGISTER_TYPE(KeptOnScreen);

namespace {

/// Those shown, oldest first.
std::vector<Ref<KeptOnScreen>>& Shown() {
    static std::vector<Ref<KeptOnScreen>> shown;
    return shown;
}

bool Meet(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
           other.min.y < one.max.y;
}

Bounds Moved(Bounds bounds, Vector3 shift) {
    return {bounds.min + shift, bounds.max + shift};
}

}  // namespace

void KeptOnScreen::OnEnable() {
    Shown().emplace_back(this);
}

void KeptOnScreen::OnDisable() {
    std::erase_if(Shown(), [this](const Ref<KeptOnScreen>& shown) { return !shown || shown.Get() == this; });
}

std::optional<Bounds> KeptOnScreen::TextBounds() const {
    std::optional<Bounds> texts;
    for (const Ref<Label>& label : Owner()->FindAllInChildren<Label>()) {
        for (const Vector3& corner : label->GetRect()->WorldCorners()) {
            if (!texts) {
                texts = Bounds{corner, corner};
            }
            texts->Encapsulate(corner);
        }
    }
    return texts;
}

// Texts grow and drift as they play, so this is worked out in every frame; once moved, a text is not moved
// back, which would make it wander.
void KeptOnScreen::OnLateUpdate() {
    const Ref<Camera> camera = PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    const std::optional<Bounds> texts = TextBounds();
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
    // Each pass may take it into another older message, so there are as many passes as there are messages. It
    // keeps to one way, up unless that leaves the screen, so that two older ones cannot toss it between them.
    const std::vector<Ref<KeptOnScreen>> shown = Shown();
    std::optional<bool> up;
    for (size_t pass = 0; pass < shown.size(); ++pass) {
        bool moved = false;
        for (const Ref<KeptOnScreen>& older : shown) {
            if (!older) {
                continue;
            }
            if (older->Owner() == Owner()) {
                break;
            }
            const std::optional<Bounds> other = older->TextBounds();
            const Bounds seen = Moved(*texts, shift);
            if (!other || !Meet(seen, *other)) {
                continue;
            }
            const float above = other->max.y + gap - seen.min.y;
            if (!up) {
                up = seen.max.y + above <= high.y;
            }
            shift.y += *up ? above : other->min.y - gap - seen.max.y;
            moved = true;
        }
        if (!moved) {
            break;
        }
    }
    if (shift != Vector3()) {
        GetTransform()->SetPosition(GetTransform()->Position() + shift);
    }
}
