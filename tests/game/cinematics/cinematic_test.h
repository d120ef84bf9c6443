/*
 * Gives cinematic tests a figure, a director and a level, and turns the events they raise into one
 * line of text. A test writes a timeline, puts it in a holder and requests it, then lets time run
 * and compares the names heard with the order it expects. Listeners are tied to a member of the
 * fixture.
 */
#pragma once

#include "../characters/figure_test.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/time/time_scale.h"
#include "game/cinematics/director/cine_director_controller.h"
#include "game/cinematics/director/cinematics_holder.h"
#include "game/flow/levels/customer_level.h"

/// A room with a figure named "Teo", a cinematic director and a level whose intro and outro the test writes.
class CinematicTest : public FigureTest {
protected:
    CinematicTest() {
        figure->Owner()->SetName("Teo");
        LoadObjects(R"([{"name": "Director", "components": {"CineDirectorController": {}}}])");
        controller = CineDirectorController::Instance();
        level->levelNumber = 4;
        events.levelLoaded.Invoke(level);
        Listen(events.introStarted, "introStarted");
        Listen(events.introFinished, "introFinished");
        Listen(events.outroStarted, "outroStarted");
        Listen(events.outroFinished, "outroFinished");
        Listen(events.dialogShown, "dialogShown");
        Listen(events.tutorialPreventSkip, "tutorialPreventSkip");
        Listen(events.requestCloseLoadingScreen, "close");
        events.cinematicLoaded.AddListener(
            {&ear, [this](bool intro) { Note(intro ? "loaded" : "loadedOutro"); }}, &ear);
    }

    /// Tracks of a timeline, as content writes them.
    Ref<Timeline> WriteTimeline(const std::string& name, const std::string& tracks, double duration = 0) {
        // The file is written with its full ending and loaded without it: "intro" is written to
        // cine/intro.asset.json and loaded as cine/intro.
        WriteContent("cine/" + name + ".asset.json",
                     Format(R"({{"$class": "Timeline", "duration": {}, "tracks": [{}]}})", duration, tracks));
        return Assets::Load<Timeline>("cine/" + name);
    }

    /// A holder in a scene of its own, with those two timelines.
    Ref<CinematicsHolder> Hold(const std::string& intro, const std::string& outro = "") {
        // An empty name becomes null, so the holder has no timeline for that part. Doubled braces
        // are how Format writes a single one.
        LoadObjects(Format(R"([{{"name": "Cinematics", "components": {{"CinematicsHolder": {{
            "_IntroAsset": {}, "_OutroAsset": {}}}}}}}])",
                           intro.empty() ? "null" : "\"cine/" + intro + "\"",
                           outro.empty() ? "null" : "\"cine/" + outro + "\""));
        return Named<CinematicsHolder>("Cinematics");
    }

    void Request(eCinematicToPlay kind) {
        // The level is set up for its intro even when an outro is asked for, and the kind goes to
        // the event alone.
        controller->SetupForComposition(level, eCinematicToPlay::intro);
        events.cinematicRequested.Invoke(kind);
    }

    void Listen(GameEvent<>& raised, const std::string& name) {
        raised.AddListener({&ear, [this, name] { Note(name); }}, &ear);
    }
    // The space goes in front of each name but the first, so the text can be compared without
    // trimming.
    void Note(const std::string& name) { order += (order.empty() ? "" : " ") + name; }

    Ref<TimelineDirector> Director() const { return controller->Director(); }

    EventHolder& events = GameEventSystem::Events();
    Ref<CineDirectorController> controller;
    Ref<CustomerLevel> level = Assets::Create<CustomerLevel>();
    std::string order;  ///< The events heard, in order.
    // Declared last and so destroyed first, before the string that its listeners write to.
    Tracked ear;
};
