#pragma once

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {

/// Writes each of its callbacks into a journal, as "Object.callback", and lets a test act inside them.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;
    static inline std::function<void(Probe&, std::string_view)> inside;

    static Ref<Probe> Create(std::string name, const Ref<Transform>& parent = {}) {
        return SceneObject::Create(std::move(name), parent)->Add<Probe>();
    }

    /// The journal since the last call, as one line.
    static std::string Take() {
        std::string line;
        for (const std::string& entry : std::exchange(journal, {})) {
            line += (line.empty() ? "" : " ") + entry;
        }
        return line;
    }

    int touches = 0;

protected:
    void OnLoaded() override { Note("loaded"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

private:
    void Note(std::string_view callback) {
        journal.push_back(Format("{}.{}", Name(), callback));
        if (inside) {
            inside(*this, callback);
        }
        // Shows the sanitizer a use of the memory after whatever the test did.
        ++touches;
    }
};

}  // namespace engine
