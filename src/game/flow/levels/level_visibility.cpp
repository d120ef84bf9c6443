/*
 * Shows or hides objects by switching their owner active or inactive, per level and per cinematic.
 * A level start calls ApplyAllVisibilitiesFor, which puts ShouldHide to the components; the later
 * levelReady event runs Activate, which reports and hides an object that came to life although it
 * should be hidden. Cinematics take another path: one shared listener passes the intro or outro
 * flag on, and each component looks up its entries for the current level. Both paths end in
 * ApplyOnSceneObject unless a derived class overrides an earlier step.
 */
#include "game/flow/levels/level_visibility.h"

#include "engine/data/describe.h"
#include "framework/core/containers/for_each.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/windows/dialogs.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

struct CineRule {
    const char* label;
    bool hiddenInIntro;
    bool hiddenInOutro;
};

/// Throws for a value outside the enumeration.
const CineRule& RuleOf(CineVisibilityType type) {
    // Indexed by the enumerator's value, so the rows must keep the order of CineVisibilityType.
    // ShowOnlyInIntro is 1 and picks the row "i", false, true: shown in the intro, hidden in the
    // outro.
    static constexpr std::array<CineRule, 4> kRules{
        {{"io", false, false}, {"i", false, true}, {"o", true, false}, {"-", true, true}}};
    return kRules.at(static_cast<size_t>(type));
}

}  // namespace

REGISTER_ENUM(CineVisibilityType, ShowInAllCine, ShowOnlyInIntro, ShowOnlyInOutro, HideInAllCine);

std::string CineVisibilityTypeExtensions::Short(CineVisibilityType type) {
    return RuleOf(type).label;
}

void CineVisibility::Describe(Type<CineVisibility>& type) {
    type.Field("when", &CineVisibility::when);
    type.Field("levelNumber", &CineVisibility::levelNumber);
}
REGISTER_TYPE(CineVisibility);

void LevelVisibility::Describe(Type<LevelVisibility>& type) {
    type.Field("hiddenInThose", &LevelVisibility::hiddenInThose);
    type.Field("cineVisibilities", &LevelVisibility::cineVisibilities);
}
REGISTER_TYPE(LevelVisibility);

void LevelVisibility::OnLoaded() {
    // LocationIsDifferent dereferences the entries, and a list holding only nulls would count as
    // non-empty, so unset levels must go before the list is used.
    std::erase_if(hiddenInThose, [](const Ref<Level>& level) { return !level; });
    // Not on creation: a cinematic's rule must also reach objects that have never been shown.
    static bool isListening = false;
    // The flag is shared by all instances, so one listener is registered however many objects
    // load; CineLoaded itself reaches them all.
    if (!std::exchange(isListening, true)) {
        GameEventSystem::Events().cinematicLoaded.DirectAddListener(&CineLoaded);
    }
}

void LevelVisibility::OnCreate() {
    // Without a scheduler there is no current level to ask about, so the object is hidden and does
    // not listen for levelReady.
    if (!LevelScheduler::Instance()) {
        SetInvisible();
        return;
    }
    GameEventSystem::Context(this)->levelReady.AddListener({this, &LevelVisibility::Activate});
}

void LevelVisibility::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LevelVisibility::ForAllLevelVisibilityDo(const std::function<void(LevelVisibility&)>& action) {
    QXF::ForEach<LevelVisibility>::Do([&](const Ref<LevelVisibility>& visibility) { action(*visibility); });
}

void LevelVisibility::ApplyAllVisibilitiesFor(const Ref<Level>& level) {
    std::string names;
    ForAllLevelVisibilityDo([&](LevelVisibility& visibility) {
        if (visibility.ApplyVisibilityFor(level)) {
            names += " " + visibility.Name();
        }
    });
    if (!names.empty()) {
        using namespace StringExtensions;
        LogError(InRed(InBold("Those objects should not be active at startup :\n")) + names);
    }
}

void LevelVisibility::ShowAll() {
    // An unset level makes ShouldHide false, so nothing stays hidden.
    ApplyAllVisibilitiesFor({});
}

void LevelVisibility::HideAll() {
    ForAllLevelVisibilityDo(&LevelVisibility::SetInvisible);
}

bool LevelVisibility::ShouldHide(const Ref<Level>& level) const {
    // With level A of location X in the list, A is hidden, B of X is shown and C of location Y is
    // hidden. An empty list or an unset level hides nothing.
    return level && !hiddenInThose.empty() && (isHiddenFor(level) || LocationIsDifferent(level));
}

bool LevelVisibility::LocationIsDifferent(const Ref<Level>& level) const {
    return std::ranges::none_of(
        hiddenInThose, [&](const Ref<Level>& hidden) { return hidden->location() == level->location(); });
}

void LevelVisibility::ApplyOnSceneObject(bool hide) {
    Owner()->SetActive(!hide);
}

bool LevelVisibility::ApplyVisibilityFor(const Ref<Level>& level) {
    const bool hide = ShouldHide(level);
    // Read before ApplyOnSceneObject changes the active state.
    const bool isWronglyActive = hide && Owner()->IsActiveSelf();
    if (isWronglyActive) {
        LogWarning(Name() + " is active when starting level " + level->Name());
    }
    ApplyOnSceneObject(hide);
    return isWronglyActive;
}

void LevelVisibility::Activate() {
    if (ShouldHide(LevelScheduler::CurrentLevel())) {
        LogError(Name() + " is active... should not");
        SetInvisible();
    }
}

void LevelVisibility::CineLoaded(bool isIntro) {
    ForAllLevelVisibilityDo([&](LevelVisibility& visibility) { visibility.OnCineLoaded(isIntro); });
}

void LevelVisibility::OnCineLoaded(bool isIntro) {
    if (const Ref<Level> level = LevelScheduler::CurrentLevel()) {
        ApplyVisibilityForCine(level->levelNumber, isIntro);
    }
}

void LevelVisibility::ApplyVisibilityForCine(int levelNumber, bool isIntro) {
    for (const CineVisibility& visibility : cineVisibilities) {
        // Without an entry for this level the object stays as it is; with several, the last one
        // decides.
        if (visibility.levelNumber == levelNumber) {
            const CineRule& rule = RuleOf(visibility.when);
            ApplyVisibilityForCine(isIntro ? rule.hiddenInIntro : rule.hiddenInOutro);
        }
    }
}

// Edits the list only; the object itself changes the next time its visibility is applied.
void LevelVisibility::SetHiddenFor(const Ref<Level>& level, bool hidden) {
    if (hidden == ShouldHide(level)) {
        return;
    }
    if (hidden) {
        hiddenInThose.push_back(level);
    } else {
        std::erase(hiddenInThose, level);
    }
}

bool LevelVisibility::isHiddenFor(const Ref<Level>& level) const {
    return std::ranges::count(hiddenInThose, level) > 0;
}

void LevelVisibility::Clear() {
    hiddenInThose.clear();
    ApplyOnSceneObject(false);
}

std::string LevelVisibility::CineVisibilityDescription() const {
    std::string text;
    for (const CineVisibility& visibility : cineVisibilities) {
        text +=
            Format(" {}({})", visibility.levelNumber, CineVisibilityTypeExtensions::Short(visibility.when));
    }
    return text;
}

void LevelVisibility::OnQuitDialogAnswer(int choice) {
    dialog->Close([choice] {
        // Choice 0 stops the level before the world map is started; any other choice just closes
        // the dialog.
        if (choice == 0) {
            LevelScheduler::StopCurrentLevel();
            LevelsManifest::LoadWorldMap();
        }
    });
}
