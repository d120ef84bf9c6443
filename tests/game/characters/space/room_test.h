/*
 * Gives tests a room to project: pictures written as content, a camera that carries a PlaneProj,
 * and a matcher for positions.
 */
#pragma once

#include "framework/core/events/game_event_system.h"
#include "game/characters/space/plane_proj.h"
#include "support/engine_test.h"

/// A fixture with a projecting camera that sees 12 units from top to bottom, and plain pictures for a room.
class RoomTest : public EngineTest {
protected:
    RoomTest() {
        WritePicture("art/test/room.svg", 2000, 1200);
        WritePicture("art/test/table.svg", 200, 200);
        LoadObjects(R"([{"name": "Main Camera", "position": [0, 0, -14],
            "components": {"Camera": {"orthographicSize": 6}, "PlaneProj": {"Height": 3}}}])");
        // The instance belongs to the camera object just loaded, so the loading must come first.
        projection = PlaneProj::Instance();
    }

    void WritePicture(const std::string& path, int width, int height) const {
        WriteContent(path, Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
            <rect width="{0}" height="{1}" fill="#0000ff"/></svg>)",
                                  width, height));
    }

    // Announces a changed layout, which the navmesh tests rely on to have their floors built anew.
    static void LayOut() { GameEventSystem::Events().locationLayoutModified.Invoke(); }

    Ref<PlaneProj> projection;
};

MATCHER_P(IsAt, expected, ToString(expected)) {
    *result_listener << ToString(arg);
    // Places less than 1e-4 apart match, which leaves room for rounding in the projection.
    return Distance(arg, expected) < 1e-4f;
}
