/*
 * Draws one heart from three stacked images and switches their sprites, scale and layering as its
 * state changes. SetSelected decides whether the fill image shows, and Fill then picks between a
 * fill amount and a base sprite according to that state. SetGolden sets a flag that nothing in
 * this class clears, and from then on Fill returns at once. Blinking runs as a routine guarded by
 * isBlinking. After ChangeTransformParent the images are no longer children of the heart, so the
 * layering, hiding and destroying methods address the images themselves.
 */
#include "game/floor/mood/heart_ui.h"

#include "engine/data/describe.h"
#include "engine/tween/look_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/wait_for_level_time.h"

namespace {

// Fractions closer to zero than this count as empty, so a rounding remainder shows the empty
// sprite instead of a sliver of fill.
constexpr float kEmpty = 0.00001f;
constexpr float kSelectionSeconds = 0.2f;

}  // namespace

void HeartUI::Describe(Type<HeartUI>& type) {
    type.Field("bgHeartSprite", &HeartUI::bgHeartSprite);
    type.Field("regularHeart", &HeartUI::regularHeart);
    type.Field("goldHeart", &HeartUI::goldHeart);
    type.Field("emptyHeart", &HeartUI::emptyHeart);
    type.Field("lostHeart", &HeartUI::lostHeart);
    type.Field("blink_1", &HeartUI::blink_1);
    type.Field("blink_2", &HeartUI::blink_2);
    type.Field("selectedHeartScale", &HeartUI::selectedHeartScale);
    type.Field("filledHeart", &HeartUI::filledHeart);
    type.Field("baseHeart", &HeartUI::baseHeart);
    type.Field("bgHeart", &HeartUI::bgHeart);
    type.Field("goldenGrowthSize", &HeartUI::goldenGrowthSize);
    type.Field("goldenTimeDelay", &HeartUI::goldenTimeDelay);
    type.Field("goldenScaleTime", &HeartUI::goldenScaleTime);
    type.Field("goldenStarsFX", &HeartUI::goldenStarsFX);
}
REGISTER_TYPE(HeartUI);
REGISTER_TYPE(MoodHeartUI);

void HeartUI::OnEnable() {
    currentFillAmount = -1;
    currentlySelected = false;
    // The fill stays hidden until SetSelected(true) enables it.
    filledHeart->SetEnabled(false);
    baseHeart->SetEnabled(true);
}

void HeartUI::Fill(float percentage, bool lost) {
    if (golden) {
        return;
    }
    if (std::abs(percentage) < kEmpty) {
        baseHeart->SetSprite(lost ? lostHeart : emptyHeart);
    } else if (percentage < 1) {
        // A partial value such as 0.4 moves the fill alone and leaves the base sprite as it was.
        filledHeart->SetFillAmount(percentage);
    } else if (percentage == 1) {
        filledHeart->SetFillAmount(1);
        // While selected, the full fill covers the base, which stays empty so that a later partial
        // fill has an empty heart behind it. Unselected, the fill is hidden and the base has to
        // show the full heart itself.
        baseHeart->SetSprite(currentlySelected ? emptyHeart : regularHeart);
    }
}

bool HeartUI::SetSelected(bool selected) {
    // The new state is stored and the old one compared in one step, so a repeated call returns
    // false without restarting the tweens.
    if (std::exchange(currentlySelected, selected) == selected) {
        return false;
    }
    for (const Ref<Image>& image : Images()) {
        TweenScale(image->GetTransform(), selected ? selectedHeartScale : 1, kSelectionSeconds)
            .WithEase(Ease::OutBounce);
    }
    if (selected) {
        baseHeart->SetSprite(golden ? goldHeart : emptyHeart);
    } else {
        StopBlinking();
    }
    // A golden heart is drawn by the base image alone, so its fill stays hidden even while
    // selected.
    filledHeart->SetEnabled(selected && !golden);
    return true;
}

void HeartUI::StartBlinking() {
    // A call during a running blink starts no second routine that would compete for the base
    // sprite.
    if (!std::exchange(isBlinking, true)) {
        blinkRoutine = StartRoutine(Blink());
    }
}

void HeartUI::StopBlinking() {
    // Only a blink that ran has a picture to put away.
    if (std::exchange(isBlinking, false)) {
        // The routine has to stop before the sprite changes, or its next flash would overwrite the
        // background picture.
        blinkRoutine.Stop();
        baseHeart->SetSprite(bgHeartSprite);
    }
}

Routine HeartUI::Blink() {
    baseHeart->SetEnabled(true);
    const int flash = GameParameters::Instance()->heartBlinkFlashDuration;
    // Time advances by whole pairs of flashes, so the last pair may run past the limit: with a
    // flash of 100 and a limit of 500, pairs start at 0, 200 and 400 and end at 600. A flash of 0
    // would never advance the time, hence the check.
    for (int time = 0; flash > 0 && time < GameParameters::Instance()->heartBlinkTimeDuration;
         time += 2 * flash) {
        baseHeart->SetSprite(blink_1);
        co_await WaitForDurationInLevel(flash);
        baseHeart->SetSprite(blink_2);
        co_await WaitForDurationInLevel(flash);
    }
    // Clearing the flag here lets StartBlinking begin again after a blink that ended by itself.
    isBlinking = false;
}

void HeartUI::SetGolden() {
    golden = true;
    baseHeart->SetSprite(regularHeart);
    const float scale = currentlySelected ? selectedHeartScale : 1;
    // The cast comes before the division because 40 / 1000 in integers would be 0 instead of 0.04
    // seconds.
    const float seconds = static_cast<float>(goldenScaleTime) / 1000;
    // The regular heart swells, turns gold at its largest and settles back, and the bump is
    // announced after that. With the default sizes a selected heart goes from 2 to 4.4 and back to
    // 2, an unselected one from 1 to 2.2 and back to 1.
    TweenSequence(this)
        .Add(TweenScale(baseHeart->GetTransform(), scale * goldenGrowthSize, seconds).WithEase(Ease::OutSine))
        .Call({this, [this] { baseHeart->SetSprite(goldHeart); }})
        .Add(TweenScale(baseHeart->GetTransform(), scale, seconds).WithEase(Ease::OutBounce))
        .OnComplete([] { GameEventSystem::Events().goldenHeartBump.Invoke(); });
    if (goldenStarsFX) {
        goldenStarsFX->SetActive(true);
    }
}

void HeartUI::SetVisible(bool visible) {
    for (const Ref<Image>& image : Images()) {
        image->Owner()->SetActive(visible);
    }
}

void HeartUI::FadeOut(float duration) {
    for (const Ref<Image>& image : Images()) {
        TweenAlpha(image, 0, duration);
    }
}

Rect HeartUI::GetSizeRect() const {
    return filledHeart->GetRect()->LocalRect();
}

void HeartUI::ChangeTransformParent() {
    std::array<Vector3, 3> offsets;
    for (size_t i = 0; i < offsets.size(); ++i) {
        // The offset must be read before SetParent, since a local position is relative to the
        // current parent.
        offsets[i] = Images()[i]->GetTransform()->LocalPosition();
        Images()[i]->GetTransform()->SetParent(GetTransform()->Parent());
    }
    StartRoutine(PlaceImages(offsets));
}

Routine HeartUI::PlaceImages(std::array<Vector3, 3> offsets) {
    // The heart's own position is read after this wait, so a move made earlier in the frame still
    // counts. An image offset by (0, 5) in a heart at (100, 0) ends at (100, 5).
    co_await EndOfFrame();
    for (size_t i = 0; i < offsets.size(); ++i) {
        Images()[i]->GetTransform()->SetLocalPosition(offsets[i] + GetTransform()->LocalPosition());
    }
}

void HeartUI::DestroyAttachedSprites() {
    for (const Ref<Image>& image : Images()) {
        // Images moved out by ChangeTransformParent would outlive the heart's own object, so their
        // owners are destroyed one by one. An image that is already gone is passed on as null
        // instead of being dereferenced.
        Destroy(image ? image->Owner() : nullptr);
    }
}

void HeartUI::PutBaseAndFillAtBottom() {
    baseHeart->GetTransform()->MoveToFirst();
    filledHeart->GetTransform()->MoveToFirst();
}

void HeartUI::PutBackgroundAtBottom() {
    // This takes the first place from whatever held it, so it has to follow PutBaseAndFillAtBottom
    // for the background to end up beneath both.
    bgHeart->GetTransform()->MoveToFirst();
}

void HeartUI::PutOnTop() {
    // Images() lists background, base and fill in that order, so moving them last in turn keeps
    // the fill above the base and the base above the background.
    for (const Ref<Image>& image : Images()) {
        image->GetTransform()->MoveToLast();
    }
}

void HeartUI::SetBaseHeartAsLastSibling() {
    baseHeart->GetTransform()->MoveToLast();
}
