#include "game/cinematics/effects/cine_black_bar_manager.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/balloons/dialog_balloon.h"

void CineBlackBarManager::Describe(Type<CineBlackBarManager>& type) {
    type.Field("wantedRatio", &CineBlackBarManager::wantedRatio);
    type.Field("selfRectTransform", &CineBlackBarManager::selfRectTransform);
    type.Field("barSize", &CineBlackBarManager::barSize);
    type.Field("barRectTransforms", &CineBlackBarManager::barRectTransforms);
    type.Field("rectToModify", &CineBlackBarManager::rectToModify);
}
REGISTER_TYPE(CineBlackBarManager);

void CineBlackBarManager::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    for (GameEvent<>* ended : {&events->cinematicSkipped, &events->introFinished, &events->outroFinished,
                               &events->gameIntroFinished}) {
        ended->AddListener({this, &CineBlackBarManager::RemoveBars});
    }
}

void CineBlackBarManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    // The lines of what comes next are not kept out from under bars that are gone with the level.
    DialogBalloon::SetCoveredTop(0);
}

void CineBlackBarManager::ApplyBarsIfNecessary() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    if (height <= 0 || width / height >= wantedRatio) {
        return;
    }
    const float reference = selfRectTransform ? selfRectTransform->Size().y : height;
    ratioBar = (height - width / wantedRatio) / height * reference * 0.5f;
    fitting = true;
    const std::optional<float> bare = BareEdge();
    ShowBars(bare ? std::min(*bare, ratioBar) : ratioBar);
}

void CineBlackBarManager::OnLateUpdate() {
    if (!fitting) {
        return;
    }
    const std::optional<float> bare = BareEdge();
    const float size = bare ? std::min(*bare, ratioBar) : ratioBar;
    // Half a unit either way is rounding, and would make the bars tremble.
    if (std::abs(size - barSize) > 0.5f) {
        ShowBars(size);
    }
}

std::optional<float> CineBlackBarManager::BareEdge() const {
    const Ref<Camera> camera = Camera::Main();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    if (!camera || !camera->orthographic || height <= 0) {
        return std::nullopt;
    }
    std::optional<Bounds> backdrop;
    for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
        if (!renderer->IsEnabled() || !IsShown(*renderer) || Canvas::Of(*renderer->Owner())) {
            continue;
        }
        const Bounds world = renderer->WorldBounds();
        const Vector3 low = camera->WorldToScreen(world.min);
        const Vector3 high = camera->WorldToScreen(world.max);
        const Bounds seen{glm::min(low, high), glm::max(low, high)};
        const float across = std::min(seen.max.x, width) - std::max(seen.min.x, 0.f);
        const float up = std::min(seen.max.y, height) - std::max(seen.min.y, 0.f);
        if (across <= 0 || up <= 0 || across * up < 0.5f * width * height) {
            continue;
        }
        if (!backdrop) {
            backdrop = seen;
        }
        backdrop->Encapsulate(seen);
    }
    if (!backdrop) {
        return std::nullopt;
    }
    const float bare = std::max({height - backdrop->max.y, backdrop->min.y, 0.f});
    const float reference = selfRectTransform ? selfRectTransform->Size().y : height;
    return std::ceil(bare) / height * reference;
}

void CineBlackBarManager::SetBarSize(float size) {
    fitting = false;
    ShowBars(size);
}

void CineBlackBarManager::ShowBars(float size) {
    barSize = size;
    const bool shown = std::abs(size) >= kLeastBar;
    for (const Ref<RectTransform>& bar : barRectTransforms) {
        bar->Owner()->SetActive(shown);
    }
    const float reference = selfRectTransform ? selfRectTransform->Size().y : 0;
    DialogBalloon::SetCoveredTop(shown && reference > 0 ? std::max(size, 0.f) / reference : 0);
    ApplySize();
}

float CineBlackBarManager::CoveredFraction() const {
    const float reference = selfRectTransform ? selfRectTransform->Size().y : 0;
    return std::abs(barSize) >= kLeastBar && reference > 0 ? std::max(barSize, 0.f) / reference : 0;
}

void CineBlackBarManager::ApplySize() {
    for (const Ref<RectTransform>& bar : barRectTransforms) {
        bar->SetSizeDelta({bar->SizeDelta().x, barSize});
    }
    for (const Ref<RectTransform>& rect : rectToModify) {
        rect->SetOffsets({0, barSize}, {0, -barSize});
    }
}
