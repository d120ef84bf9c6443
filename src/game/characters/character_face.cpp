/*
 * Drives the blend shapes of a figure's head: its expression, its blinking and its mouth. An
 * expression blends from the previous face to the wanted one, and each mix becomes the current
 * face, which is written to the mesh. Blinking is split in two: a routine computes the lid's
 * weight over time, and `EyeBlinkFunction` writes it over whatever the face has set. The mouth
 * follows a curve on the game clock until its time is up.
 */
#include "engine/render/mesh_renderer.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/extensions/time_extensions.h"
#include "framework/services/debug/cheat_messages.h"
#include "game/characters/character.h"
#include "game/characters/character_parameters.h"

using TimeExtensions::timeMilli;

namespace {

constexpr float kEyesClosed = 100;
constexpr int kMouthCycle = 1000;

/// The share of a span of milliseconds that is still to come.
float ShareLeft(int end, int length) {
    // With an end at 1000 and a length of 200, the share at 950 is 0.25. It stays 0 after the end,
    // and a length of 0 counts as over instead of dividing by zero.
    return length > 0 ? Clamp01(static_cast<float>(end - timeMilli()) / static_cast<float>(length)) : 0;
}

}  // namespace

Character::Face Character::GenerateFacialExpressionSettingsFromSkinnedMesh() const {
    return FacialExpression::Settings::GetSettingsFromSkinnedMesh(headSkinnedMeshRenderer);
}

void Character::SetPreviousFacialExpression() {
    // With no current face, the one on the mesh is taken, so a blend starts from what is seen.
    if (!currentFacialExpression) {
        currentFacialExpression = GenerateFacialExpressionSettingsFromSkinnedMesh();
    }
    previousFacialExpression = currentFacialExpression;
}

void Character::BlendInFacialExpression(const Ref<FacialExpression>& expression) {
    if (expression) {
        BlendInFacialExpressionSettings(expression->settings);
    }
}

void Character::BlendInFacialExpressionSettings(Face settings) {
    if (settings) {
        // In the middle of a blend the current face is the latest mix, so the new blend starts
        // there without a jump. This also fills in the current face, without which
        // `FacialExpressionFunction` returns before blending.
        SetPreviousFacialExpression();
        blendingFacialExpressionSettings = std::move(settings);
        facialExpressionBlendStartTime = timeMilli();
    }
}

void Character::SetCurrentFacialExpressionSettings(Face settings) {
    SetPreviousFacialExpression();
    currentFacialExpression = std::move(settings);
    // A blend still under way would overwrite the new face in the next frame.
    blendingFacialExpressionSettings = nullptr;
}

void Character::ClearCurrentFacialExpression() {
    // Without a current face `FacialExpressionFunction` leaves the mesh alone; the old one is kept
    // as the previous face.
    previousFacialExpression = std::exchange(currentFacialExpression, nullptr);
}

void Character::FacialExpressionFunction() {
    if (!currentFacialExpression) {
        return;
    }
    if (blendingFacialExpressionSettings) {
        BlendFace();
    }
    currentFacialExpression->ApplyToSkinnedMesh(headSkinnedMeshRenderer);
}

void Character::BlendFace() {
    if (!previousFacialExpression) {
        previousFacialExpression = GenerateFacialExpressionSettingsFromSkinnedMesh();
    }
    const int duration = characterParameters ? characterParameters->facialExpressionBlendDuration
                                             : CharacterParameters::kUsualBlendDuration;
    const int end = facialExpressionBlendStartTime + duration;
    // If the mesh yields no face either, the blend runs from the target to itself and so shows it
    // at once.
    const Face& from = previousFacialExpression ? previousFacialExpression : blendingFacialExpressionSettings;
    // With a duration of 100, 30 ms in, the share left is 0.7 and the mix stands at 0.3.
    currentFacialExpression = FacialExpression::Settings::Lerp(*from, *blendingFacialExpressionSettings,
                                                               1 - ShareLeft(end, duration));
    // By now the mix has reached 1, so the current face already holds the target and stays when
    // the blend is dropped.
    if (end < timeMilli()) {
        blendingFacialExpressionSettings = nullptr;
    }
}

double Character::NextBlinkTime() const {
    // The range is in milliseconds and the clock in seconds: a draw of 2000 means two seconds from
    // now.
    return Time::Now() + characterParameters->eyeBlinkFrequency.Value() / 1000.0;
}

Routine Character::EyeBlinkRoutine() {
    eyeBlendShapeWeight = 0;
    double next = NextBlinkTime();
    while (true) {
        co_await EndOfFrame();
        // The time runs on while blinking is off, so an overdue blink starts as soon as it is
        // turned on.
        if (autoEyeBlinkEnabled && Time::Now() >= next) {
            co_await EyeBlink();
            // Drawn after the blink, so the pause counts from the moment the lid is open again.
            next = NextBlinkTime();
        }
    }
}

Routine Character::EyeBlink() {
    const int duration = characterParameters->eyeBlinkDuration.Value();
    const float closingShare = characterParameters->eyeClosingPercentage;
    // A blink of 100 ms with a closing share of 0.3 closes for 30 ms and opens for 70.
    const int closing = TruncateToInt(static_cast<float>(duration) * closingShare);
    const int opening = TruncateToInt(static_cast<float>(duration) * (1 - closingShare));
    const int endClose = timeMilli() + closing;
    const int endOpen = timeMilli() + duration;
    while (timeMilli() < endClose) {
        // The share left falls from 1 to 0, so the weight climbs from 0 to 100: halfway through
        // closing it is 50.
        eyeBlendShapeWeight = kEyesClosed - ShareLeft(endClose, closing) * kEyesClosed;
        co_await EndOfFrame();
    }
    // Shut for one frame in any case, so a blink shorter than a frame still shows.
    eyeBlendShapeWeight = kEyesClosed;
    co_await EndOfFrame();
    while (timeMilli() < endOpen) {
        eyeBlendShapeWeight = ShareLeft(endOpen, opening) * kEyesClosed;
        co_await EndOfFrame();
    }
    // The last pass of the loop can leave a small weight, so the lid is opened fully here.
    eyeBlendShapeWeight = 0;
}

void Character::EyeBlinkFunction() {
    if (!characterParameters || !autoEyeBlinkEnabled) {
        return;
    }
    if (!headSkinnedMeshRenderer) {
        LogError(Name() + " has no headSkinnedMeshRenderer");
    }
    // Without a head the count is 0, so an index from 0 up ends in the error of `BlinkEye` and the
    // mesh is not touched.
    const int count = headSkinnedMeshRenderer ? headSkinnedMeshRenderer->BlendShapeCount() : 0;
    BlinkEye(count, characterParameters->blinkRightIndex);
    BlinkEye(count, characterParameters->blinkLeftIndex);
}

// It only ever closes the lid further: the clips and the face open it again in each frame.
void Character::BlinkEye(int count, int index) {
    if (index >= count) {
        LogError(Format(
            "Character {} has only {} blend shapes but tries to blink eye using index {} from parameters {}",
            Name(), count, index, characterParameters->Name()));
    } else if (eyeBlendShapeWeight > headSkinnedMeshRenderer->BlendShapeWeight(index)) {
        headSkinnedMeshRenderer->SetBlendShapeWeight(index, eyeBlendShapeWeight);
    }
}

void Character::EnableMouthMovement(int durationMs) {
    overrideMouthMovement = true;
    // Added as doubles, since the sum could overflow an int. A second call sets a new end and does
    // not add to the old one.
    moveMouthEndTime = TruncateToInt(static_cast<double>(timeMilli()) + durationMs);
}

void Character::StopMouthMovement() {
    overrideMouthMovement = false;
    moveMouthEndTime = 0;
}

void Character::MoveMouthFunction() {
    if (!characterParameters) {
        // Logged and displayed once per figure, not in every frame.
        if (!std::exchange(warnedAboutMouth, true)) {
            const std::string problem =
                "MoveMouthFunction : No character parameters for mouth movement on " + Name();
            LogError(problem);
            CheatMessages::Display(StringExtensions::InRed(problem));
        }
        return;
    }
    const CharacterParameters& parameters = *characterParameters;
    if (!overrideMouthMovement || !headSkinnedMeshRenderer ||
        headSkinnedMeshRenderer->BlendShapeCount() <= parameters.mouthOpenIndex) {
        return;
    }
    if (timeMilli() >= moveMouthEndTime) {
        StopMouthMovement();
        return;
    }
    // At a speed of 3 and a time of 1100 ms this is 3300 % 1000 = 300, so the curve is read at
    // 0.3. The phase comes from the game clock, so a movement may start anywhere in the cycle.
    const int phase =
        TruncateToInt(parameters.mouthMouvementSpeed * static_cast<float>(timeMilli())) % kMouthCycle;
    const float weight = parameters.mouthOpenAnimationCurve.Evaluate(static_cast<float>(phase) / kMouthCycle);
    headSkinnedMeshRenderer->SetBlendShapeWeight(parameters.mouthOpenIndex, weight);
}
