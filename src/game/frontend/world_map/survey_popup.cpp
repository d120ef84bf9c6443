/*
 * Opens a survey and a feedback form in the browser and holds a time pause while the window is
 * open. Links come from the window's own fields, or from the publisher settings where those are
 * empty.
 */
#include "game/frontend/world_map/survey_popup.h"

#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "platform/sdk/publisher_settings.h"

void SurveyPopup::Describe(Type<SurveyPopup>& type) {
    type.Field("surveyLink", &SurveyPopup::surveyLink);
    type.Field("feedbackLink", &SurveyPopup::feedbackLink);
    type.Method("OpenSurvey", &SurveyPopup::OpenSurvey);
    type.Method("OpenFeedbacks", &SurveyPopup::OpenFeedbacks);
    type.Method("DestroyPoup", &SurveyPopup::DestroyPoup);
}
REGISTER_TYPE(SurveyPopup);

void SurveyPopup::OpenSurvey() {
    Device::OpenLink(surveyLink);
}

void SurveyPopup::OpenFeedbacks() {
    Device::OpenLink(feedbackLink);
}

void SurveyPopup::DestroyPoup() {
    // The hold is given up on closing, here and on destruction, so time resumes whichever way the
    // window goes.
    pause.Release();
    Destroy(Owner());
}

void SurveyPopup::OnLoaded() {
    PopupBaseWindow::OnLoaded();
    const Ref<PublisherSettings> links = PublisherSettings::Load();
    // A link set on the window itself wins over the settings.
    surveyLink = surveyLink.empty() ? links->surveyURL : surveyLink;
    feedbackLink = feedbackLink.empty() ? links->feedbackURL : feedbackLink;
}

void SurveyPopup::OnOpened() {
    pause.Take();
    for (const auto& [button, link] :
         {std::pair("Panel/Answer", &surveyLink), std::pair("Panel/Write", &feedbackLink)}) {
        if (const Ref<Transform> found = GetTransform()->FindChild(button)) {
            // A button without a link is hidden, and a button that the layout lacks is skipped.
            found->Owner()->SetActive(!link->empty());
        }
    }
    PopupBaseWindow::OnOpened();
}

void SurveyPopup::OnClosed() {
    pause.Release();
    PopupBaseWindow::OnClosed();
}

void SurveyPopup::OnDestroy() {
    pause.Release();
    PopupBaseWindow::OnDestroy();
}
