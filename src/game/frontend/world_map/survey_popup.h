#pragma once

#include "framework/core/time/time_scale.h"
#include "framework/services/windows/popup_base_window.h"

/// Leads to two forms on the web. Time stands still while it is open.
class SurveyPopup : public PopupBaseWindow {
public:
    static void Describe(Type<SurveyPopup>& type);

    /// Whether it has anywhere to lead.
    bool HasLinks() const { return !surveyLink.empty() || !feedbackLink.empty(); }
    void OpenSurvey();
    void OpenFeedbacks();
    void DestroyPoup();
    void OnOpened() override;
    void OnClosed() override;

protected:
    void OnLoaded() override;
    void OnDestroy() override;

private:
    std::string surveyLink;
    std::string feedbackLink;
    TimeScale::Hold pause;
};
