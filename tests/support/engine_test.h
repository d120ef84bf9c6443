#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace engine {

/// A fixture that runs the engine with no window, over the shipped content and a temporary folder of its
/// own. An error in the log that the test does not claim fails it. The engine's state lasts for the process,
/// so run such tests through CTest, which gives each its own.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);

    /// Adds or overrides a content file.
    void WriteContent(const std::string& path, std::string_view bytes) const;
    /// Adds a scene whose "objects" are the given JSON list.
    Ref<Scene> LoadObjects(std::string_view objects);
    /// The component of the object with that name or path, active or not.
    template <class T>
    static Ref<T> Named(std::string_view nameOrPath) {
        return FindObject(nameOrPath, Search::All)->Find<T>();
    }

    /// Claims the errors logged so far.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// Claims the first error that contains `text`; false if there is none.
    bool TakeError(std::string_view text);
    /// Whether a line of any level has contained `text`.
    bool Logged(std::string_view text) const;

    const std::filesystem::path folder;

private:
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    int sceneCount = 0;
    LogListener listener;
};

}  // namespace engine
