#pragma once

#include "framework/core/events/event_classes.h"
#include "game/flow/levels/composition.h"
#include "game/flow/objectives/sub_objective.h"

class EventHolder;
class EventWait;
class LevelResult;
class Location;

/// Something to play in a location: which scenes it adds, which steps it runs, and how its result counts.
/// Saves know it by its asset's name.
class Level : public Asset {
public:
    enum class AllowSkip { Always, AfterFirstTime, Never };

    static void Describe(Type<Level>& type);

    /// The first location of the manifest that holds it; empty if none does.
    Ref<Location> location() const;

    /// Adds this level's saved result to the two totals.
    virtual void ChangeResult(const LevelResult& result, int& totalStars, int& totalDiamond) const = 0;
    /// Called once all its steps have been played.
    virtual void Finish() = 0;
    virtual Composition GetScenesComposition(const Composition& commonScenes) const;
    virtual void CreateDataContainerScene(const Ref<Location>&, std::string_view /*levelName*/,
                                          const Ref<Character>& /*heroTemplate*/) {}
    virtual Composition GetAllScenesForBuild() const { return extraScenes - removeScenes; }
    /// Throws if the record describes another level.
    virtual void CopyFrom(const ObsoleteComposition& o);
    virtual bool IsChallenge() const { return false; }
    /// Milliseconds of level time. Throws for a kind that has none.
    virtual int GetDuration() const;
    /// Null if the level does not end on an event.
    virtual std::shared_ptr<EventWait> GetWaitForLevelEnd(EventHolder& events) = 0;
    virtual void NewLevel() = 0;
    virtual std::string Description() const = 0;
    virtual void OnEditorLevelLoaded() {}
    /// What the end-of-gameplay step raises; may be null.
    virtual GameEvent<>* GetEndOfGamePlayEvent() const = 0;
    /// Its own, else the game's, else a new one of its kind's default steps, else none.
    virtual Ref<LevelStepsContainer> GetLevelSteps() const;
    /// Empty for none.
    virtual std::vector<const TypeInfo*> GetDefaultLevelSteps() const = 0;

    std::string displayName;  ///< A text key.
    int levelNumber = 0;
    bool forbidPause = false;
    AllowSkip allowCineSkip = AllowSkip::Always;
    Ref<Location> actualLocation;  ///< A designer's note.
    Ref<LevelStepsContainer> levelSteps;
    std::vector<SubObjective> subObjectives;
    bool HideScoreBar = false;
    bool forbidQuickServices = false;
    Composition extraScenes;
    Composition removeScenes;

protected:
    using Asset::CopyFrom;

private:
    mutable Ref<Location> _location;
};

/// A level with a cinematic before and after it.
class CutsceneLevel : public Level {
public:
    static void Describe(Type<CutsceneLevel>& type);

    Composition GetScenesComposition(const Composition& commonScenes) const override;
    Composition GetAllScenesForBuild() const override;

    CinematicComposition intro;
    CinematicComposition outro;
};
