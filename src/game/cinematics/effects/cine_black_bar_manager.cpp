/*
 * Sizes the letterbox bars and tells the dialogue balloons how much of the top they cover. Every
 * change goes through SetBarSize, which stores the size, shows or hides the bars, reports the
 * covered share and lays out the rectangles. The events that end a cinematic bring the size back
 * to 0.
 */
#include "game/cinematics/effects/cine_black_bar_manager.h"

#include "engine/data/describe.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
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
    // The height is tested first, as it is a divisor. A wide enough screen leaves the bars as they
    // are.
    if (height <= 0 || width / height >= wantedRatio) {
        return;
    }
    const float reference = selfRectTransform ? selfRectTransform->Size().y : height;
    // Half of the missing height goes to each bar. At 1024 by 768 with a ratio of 16:9 the picture
    // is 576 high, so a quarter of the height is spare; with a reference of 1080 each bar is 135.
    SetBarSize((height - width / wantedRatio) / height * reference * 0.5f);
}

void CineBlackBarManager::SetBarSize(float size) {
    barSize = size;
    const bool shown = std::abs(size) >= kLeastBar;
    for (const Ref<RectTransform>& bar : barRectTransforms) {
        bar->Owner()->SetActive(shown);
    }
    const float reference = selfRectTransform ? selfRectTransform->Size().y : 0;
    // A share of the reference rather than units, so 135 of 1080 is passed on as 0.125. A hidden
    // bar, a negative size or no reference gives 0.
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
        // Moves the bottom edge up and the top edge down by one bar; size 0 restores the full
        // area.
        rect->SetOffsets({0, barSize}, {0, -barSize});
    }
}
