/*
 * Runs the credits from opening to closing with two routines that start together. One waits for
 * the list to finish and then closes the window, while the other brings in the closing button.
 * However the window closes, OnClosed reports it through onDone and stops the routines.
 */
#include "game/frontend/credits/credits_window.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "framework/services/audio/music_manager.h"
#include "game/flow/boot/config.h"
#include "game/frontend/credits/auto_scroll_rect.h"

void CreditsWindow::Describe(Type<CreditsWindow>& type) {
    type.Field("scrollRect", &CreditsWindow::scrollRect);
    type.Field("noticeText", &CreditsWindow::noticeText);
    type.Field("autoClosingCredits", &CreditsWindow::autoClosingCredits);
    type.Field("skipSpawnTime", &CreditsWindow::skipSpawnTime);
    type.Field("closingButton", &CreditsWindow::closingButton);
    type.Field("collectorsEditionLogo", &CreditsWindow::collectorsEditionLogo);
    type.Field("credisMusic", &CreditsWindow::credisMusic);
}
REGISTER_TYPE(CreditsWindow);

void CreditsWindow::PlayMusic() {
    if (credisMusic) {
        MusicManager::Instance()->FadeIn(credisMusic);
    }
}

void CreditsWindow::OnOpened() {
    PopupBaseWindow::OnOpened();
    const Ref<VRAX::Config> config = VRAX::Config::Instance();
    // An empty notice leaves the label with the text it already has.
    if (!config->copyrightNotice.empty()) {
        noticeText->SetText(config->copyrightNotice);
    }
    StartRoutine(ScrollAndClose());
    StartRoutine(OfferClosingButton());
    if (collectorsEditionLogo) {
        collectorsEditionLogo->SetActive(config->isCollectorsEdition);
    }
}

void CreditsWindow::OnClosed() {
    PopupBaseWindow::OnClosed();
    onDone.Invoke();
    // After an early close ScrollAndClose would still be waiting, and would call Close again on a
    // window already closed.
    StopAllRoutines();
}

Routine CreditsWindow::ScrollAndClose() {
    co_await scrollRect->DoScroll();
    LogInfo(Format("scroll end : {}", Time::Now()));
    co_await Seconds(autoClosingCredits);
    LogInfo(Format("scroll after 5 seconds : {}", Time::Now()));
    Close();
}

Routine CreditsWindow::OfferClosingButton() {
    // Counted from the opening, not from the end of the list, so the button can show while a long
    // list still rolls.
    co_await Seconds(skipSpawnTime);
    if (closingButton) {
        closingButton->SetActive(true);
    }
}
