/*
 * Runs a drag-and-match game in which samples are dropped on the results that they give. The
 * window picks the samples, assigns one to each slot and only then initialises the tiles, which
 * look up their own slot by sprite. During a drag a tile snaps to free slots and notes whether the
 * match is right; the release acts on that note. A right drop marks the slot as taken and reports
 * to the window, which ends the game when every slot is filled.
 */
#include "game/investigation/minigames/chromatography/chromatography_minigame.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/look_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"

namespace {

constexpr float kTileShift = 80.85f;  ///< Canvas units that a shorter row moves for each missing tile.
constexpr float kFollowSeconds = 0.1f;
constexpr float kPlaceSeconds = 0.25f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kFlashSeconds = 0.1f;
const Color kWrong{1, 0, 0, 1};

}  // namespace

void Chromatography_TilesSet::Describe(Type<Chromatography_TilesSet>& type) {
    type.Field("tiles", &Chromatography_TilesSet::tiles);
    type.Field("resultTiles", &Chromatography_TilesSet::resultTiles);
}
REGISTER_TYPE(Chromatography_TilesSet);

void ChromatographyMinigamePreset::Describe(Type<ChromatographyMinigamePreset>& type) {
    type.Field("tileSet", &ChromatographyMinigamePreset::tileSet);
    type.Field("tilesAmount", &ChromatographyMinigamePreset::tilesAmount);
}
REGISTER_TYPE(ChromatographyMinigamePreset);

// The checks run in order and the first failure is returned, so the set is known to exist before
// its lists are read. Five samples with five results and a tilesAmount of 6 give "its set has 5
// samples for 6 places".
std::string ChromatographyMinigamePreset::Fault() const {
    if (tilesAmount < kFewestTiles || tilesAmount > kMostTiles) {
        return Format("it shows {} samples, where three results need 3 to 6", tilesAmount);
    }
    if (!tileSet) {
        return "it has no set of samples";
    }
    // The window draws from both lists by the same index, so they must be equally long.
    if (tileSet->tiles.size() != tileSet->resultTiles.size()) {
        return Format("its set has {} samples for {} results", tileSet->tiles.size(),
                      tileSet->resultTiles.size());
    }
    if (std::ssize(tileSet->tiles) < tilesAmount) {
        return Format("its set has {} samples for {} places", tileSet->tiles.size(), tilesAmount);
    }
    return {};
}

void ChromatographyMinigameWindow::Describe(Type<ChromatographyMinigameWindow>& type) {
    type.Field("tiles", &ChromatographyMinigameWindow::tiles);
    type.Field("tilesResultImages", &ChromatographyMinigameWindow::tilesResultImages);
    type.Field("tileSlots", &ChromatographyMinigameWindow::tileSlots);
}
REGISTER_TYPE(ChromatographyMinigameWindow);

const TypeInfo& ChromatographyMinigameWindow::PresetType() const {
    return TypeOf<ChromatographyMinigamePreset>();
}

std::string ChromatographyMinigameWindow::UnwinnablePreset(const MiniGamePreset& preset) const {
    const auto* chromatography = dynamic_cast<const ChromatographyMinigamePreset*>(&preset);
    // A preset of another kind yields an empty string, so no objection is raised here.
    return chromatography ? chromatography->Fault() : std::string();
}

void ChromatographyMinigameWindow::InitMiniGameWindow(const Ref<MiniGame>& minigame,
                                                      const Ref<Customer>& customer,
                                                      const Ref<MiniGamePreset>& preset) {
    currentPreset =
        BaseInit<ChromatographyMinigamePreset, ChromatographyMinigameState>(minigame, customer, preset);
    progress = 0;
    success = false;
    if (!currentPreset) {
        return;
    }
    const int amount = currentPreset->tilesAmount;
    // Fault judges the preset alone. The window must also have a tile for each sample and a slot
    // for each result image, because the loops below index them together.
    if (const std::string fault = currentPreset->Fault();
        !fault.empty() || std::ssize(tiles) < amount || tilesResultImages.size() != tileSlots.size()) {
        LogError(Format("{} cannot be played with {}: {}", Name(), currentPreset->Name(),
                        fault.empty() ? "the window lacks places" : fault));
        LoseWhenOpened();
        return;
    }
    const bool fixed = currentPreset->isTutorial;
    std::vector<Ref<Sprite>> samples = currentPreset->tileSet->tiles;
    std::vector<Ref<Sprite>> results = currentPreset->tileSet->resultTiles;
    std::vector<Ref<Sprite>> chosenSamples;
    std::vector<Ref<Sprite>> chosenResults;
    // The holder is hidden, not the tile; later loops read the holder's state to tell which
    // samples are in play.
    for (int i = std::ssize(tiles) - 1; i >= amount; --i) {
        tiles[i]->GetTransform()->Parent()->Owner()->SetActive(false);
    }
    for (int i = 0; i < amount; ++i) {
        // With four samples each holder moves (6 - 4) * 80.85 = 161.7 units.
        const Ref<RectTransform> holder = tiles[i]->GetTransform()->Parent().As<RectTransform>();
        // The shorter row stays centred.
        holder->SetAnchoredPosition(
            holder->AnchoredPosition() +
            Vector2(static_cast<float>(ChromatographyMinigamePreset::kMostTiles - amount) * kTileShift, 0));
        // A tutorial takes the samples in the set's order. Otherwise each is drawn at random and
        // removed from both lists at the same index, which avoids drawing an entry twice and keeps
        // samples paired with results.
        const int index = fixed ? i : Random().Range(0, static_cast<int>(samples.size()));
        tiles[i]->Find<Image>()->SetOverrideSprite(samples[index]);
        chosenResults.push_back(results[index]);
        chosenSamples.push_back(samples[index]);
        if (!fixed) {
            samples.erase(samples.begin() + index);
            results.erase(results.begin() + index);
        }
    }
    int k = static_cast<int>(tilesResultImages.size()) - 1;
    for (size_t i = 0; i < tilesResultImages.size(); ++i, --k) {
        // With three images a tutorial takes the chosen entries 2, 1 and 0, so the results stand
        // in reverse order. Going downwards, each removal leaves the lower indices valid. Samples
        // that are not picked here have no slot and serve as decoys.
        const int index = fixed ? k : Random().Range(0, static_cast<int>(chosenResults.size()));
        tilesResultImages[i]->SetOverrideSprite(chosenResults[index]);
        tileSlots[i]->correctTile = chosenSamples[index];
        tileSlots[i]->taken = false;
        chosenResults.erase(chosenResults.begin() + index);
        chosenSamples.erase(chosenSamples.begin() + index);
    }
    // This has to follow the slot loop, since Init searches the slots for the tile's own sample.
    for (const Ref<Chromatography_Tile>& tile : tiles) {
        if (tile->GetTransform()->Parent()->Owner()->IsActive()) {
            tile->Init(this);
        }
    }
    CloneCharacter(true);
}

void ChromatographyMinigameWindow::OnSuccess(const Ref<Transform>& tile) {
    ++progress;
    // With three slots the first two right drops stop here; the third goes on to finish the game.
    if (progress < static_cast<int>(tileSlots.size())) {
        OnGameCorrect(tile, "minigameClickParticlesPool", true);
        return;
    }
    success = true;
    OnGameCorrect(tile, "minigameClickParticlesPool", false);
    OnGameCompleted();
    OnGameFinished(false);
    for (const Ref<Chromatography_Tile>& each : tiles) {
        if (each && each->GetTransform()->Parent()->Owner()->IsActive()) {
            each->SwitchOff();
        }
    }
}

// No field is described: the window fills in both whenever it sets up a game.
void Chromatography_Slot::Describe(Type<Chromatography_Slot>&) {}
REGISTER_TYPE(Chromatography_Slot);

void Chromatography_Tile::Describe(Type<Chromatography_Tile>& type) {
    type.Field("checkMark", &Chromatography_Tile::checkMark);
}
REGISTER_TYPE(Chromatography_Tile);

void Chromatography_Tile::OnEnable() {
    // The holder is the place that a failed drop returns to. The image must be found before Init
    // runs, because Sample reads it.
    origin = GetTransform()->Parent();
    image = Find<Image>();
    animator = Find<Animator>();
    vraxButton = Find<Selectable>();
}

void Chromatography_Tile::Init(const Ref<ChromatographyMinigameWindow>& window) {
    context = window;
    slots = window->Slots();
    // It stays null for a decoy, so OnDrag judges every slot wrong for that sample.
    correctSlot = nullptr;
    const auto found =
        std::ranges::find_if(slots, [&](const auto& slot) { return slot->correctTile == Sample(); });
    if (found != slots.end()) {
        correctSlot = *found;
    }
    currentSlot = nullptr;
    correct = incorrect = success = snapped = false;
    if (checkMark) {
        checkMark->SetActive(false);
    }
}

const Ref<Sprite>& Chromatography_Tile::Sample() const {
    return image->OverrideSprite();
}

void Chromatography_Tile::SwitchOff() {
    if (vraxButton) {
        vraxButton->SetInteractable(false);
    }
}

Vector3 Chromatography_Tile::PointerInWorld(const PointerEvent& event) {
    const Ref<Camera> camera = event.pressCamera ? event.pressCamera : Camera::Main();
    Vector3 point = camera->ScreenToWorld(Vector3(event.position, 0));
    // Depth is dropped because snapping is measured in the plane only.
    point.z = 0;
    return point;
}

void Chromatography_Tile::OnBeginDrag(const PointerEvent& /*event*/) {
    if (origin) {
        // The holder is reordered among its siblings, since the tile sits alone inside it.
        origin->MoveToLast();
    }
    GameEventSystem::Events().miniGameTutorialInput.Invoke();
}

void Chromatography_Tile::OnDrag(const PointerEvent& event) {
    if (success || !context || context->Success() || context->HasFinished()) {
        return;
    }
    const Vector3 p = PointerInWorld(event);
    for (const Ref<Chromatography_Slot>& slot : slots) {
        if (slot->taken) {
            continue;
        }
        const Vector3 place = slot->GetTransform()->Position();
        // Once a slot holds the sample, the other slots can neither move it nor change the
        // verdict; it must first leave that slot's radius.
        const bool ours = !currentSlot || currentSlot == slot;
        // The pointer is measured, not the tile, which may still be gliding. A pointer 0.5 units
        // away snaps; at exactly 0.6 it counts as away.
        if (Length(Vector2(p - place)) >= kSnapDistance) {
            snapped = false;
            if (ours) {
                TweenPosition(GetTransform(), p, kFollowSeconds);
                correct = incorrect = false;
                currentSlot = nullptr;
            }
        } else if (!snapped && ours) {
            snapped = true;
            currentSlot = slot;
            TweenPosition(GetTransform(), {Vector2(place), 0}, kFollowSeconds);
            correct = slot == correctSlot;
            incorrect = !correct;
        }
    }
}

void Chromatography_Tile::OnEndDrag(const PointerEvent& /*event*/) {
    if (success || !context) {
        return;
    }
    // A right match implies that correctSlot is set, so it can be used below without a check.
    if (correct && !context->HasFinished()) {
        SwitchOff();
        success = true;
        if (checkMark) {
            checkMark->SetActive(true);
        }
        TweenPosition(GetTransform(), {Vector2(correctSlot->GetTransform()->Position()), 0}, kPlaceSeconds);
        // The slot is closed before the window hears of the drop, so other samples skip it from
        // here on.
        correctSlot->taken = true;
        context->OnSuccess(GetTransform());
        return;
    }
    // Everything else goes home: a wrong slot, no slot, or a right one reached after the game had
    // finished.
    TweenPosition(GetTransform(), {Vector2(origin->Position()), 0}, kReturnSeconds);
    currentSlot = nullptr;
    if (incorrect) {
        // An earlier flash is stopped first, so that two quick mistakes do not tint the image at
        // once. The four steps take 0.4 seconds and end on white.
        KillTweens(image);
        TweenSequence(image)
            .Add(TweenColor(image, kWrong, kFlashSeconds))
            .Add(TweenColor(image, Color::White(), kFlashSeconds))
            .Add(TweenColor(image, kWrong, kFlashSeconds))
            .Add(TweenColor(image, Color::White(), kFlashSeconds));
        context->OnGameIncorrect();
        // Cleared so that a later release away from the slots is not counted as another mistake.
        incorrect = false;
    }
}

// These types add no members of their own; their behaviour comes from the shared minigame
// templates.
REGISTER_TYPE(ChromatographyMinigameState);
REGISTER_TYPE(ChromatographyPlayState);
REGISTER_TYPE(ChromatographyVictoryState);
