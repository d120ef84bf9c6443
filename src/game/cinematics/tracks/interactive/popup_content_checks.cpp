// What checkcontent asks of the cinematics' pop-up clips.

#include "engine/data/content_check.h"
#include "game/cinematics/popups/cine_multiple_choice_popup.h"
#include "game/cinematics/popups/cine_popup_parameters.h"
#include "game/cinematics/popups/clue_popup.h"
#include "game/cinematics/tracks/interactive/cine_open_popup_track.h"

namespace {

/// A multiple choice holds the cinematic itself until its answer has been spoken. A clip that also holds it
/// would play the director again the moment the choice closes, over the answer.
void CheckChoicesHoldTheCinematicThemselves() {
    for (const Ref<Timeline>& timeline : Assets::LoadAll<Timeline>("")) {
        for (const std::shared_ptr<TimelineTrack>& track : timeline->Tracks()) {
            for (const TimelineClip& clip : track->Clips()) {
                const auto popup = clip.AssetAs<CineOpenPopupClip>();
                if (!popup || !popup->openPopup.popup ||
                    !popup->openPopup.popup.As<CineMultipleChoicePopup>()) {
                    continue;
                }
                if (popup->openPopup.pauseCinematic) {
                    ContentCheck::Report(*timeline,
                                         "a multiple choice's clip must not set pauseCinematic: the "
                                         "choice holds the cinematic itself");
                }
                const auto answers = popup->openPopup.parameters.As<CineMultipleChoicePopupParameters>();
                if (!answers || answers->choices.empty()) {
                    ContentCheck::Report(*timeline,
                                         "a multiple choice's clip must hand it "
                                         "CineMultipleChoicePopupParameters with choices");
                }
            }
        }
    }
}

/// A clue's pop-up shows the clue that its clip hands it; without one it would only close again.
void CheckCluesHaveTheirClue() {
    for (const Ref<Timeline>& timeline : Assets::LoadAll<Timeline>("")) {
        for (const std::shared_ptr<TimelineTrack>& track : timeline->Tracks()) {
            for (const TimelineClip& clip : track->Clips()) {
                const auto popup = clip.AssetAs<CineOpenPopupClip>();
                if (!popup || !popup->openPopup.popup || !popup->openPopup.popup.As<CluePopup>()) {
                    continue;
                }
                const auto clue = popup->openPopup.parameters.As<CluePopupParameters>();
                if (!clue || !clue->clueToUnlock) {
                    ContentCheck::Report(*timeline,
                                         "a clue's clip must hand it CluePopupParameters with a clue");
                }
            }
        }
    }
}

const bool added =
    ContentCheck::Add(CheckChoicesHoldTheCinematicThemselves) && ContentCheck::Add(CheckCluesHaveTheirClue);

}  // namespace
