/*
 * Ends the lives of engine objects in two stages: references first test false, and the memory is
 * freed later. Timed requests wait in `doomed`; `EndFrame` carries out those that are due, then
 * destroys what nothing refers to any more, and last empties `buried`, which holds the owning
 * pointers of the dead until then. The lists are shared and have no lock, so the calls belong on
 * one thread.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Doomed {
    Ref<Object> object;
    double due;
};

struct LifetimeState {
    std::vector<Doomed> doomed;
    std::vector<std::shared_ptr<Object>> buried;
    std::vector<std::shared_ptr<Object>> whileReferenced;
};

LifetimeState& State() {
    // Never deleted, so objects still listed at exit are not destroyed along with the statics.
    static auto* state = new LifetimeState;
    return *state;
}

}  // namespace

void Object::Bury() {
    EndLife();
    if (ownership) {
        State().buried.push_back(std::move(ownership));
    }
}

void Destroy(const Ref<Object>& object, float seconds) {
    if (object) {
        State().doomed.push_back({object, Time::Now() + (seconds > 0 ? seconds : 0)});
    }
}

void DestroyNow(const Ref<Object>& object) {
    if (object) {
        Lifetime::DestroyNow(*object);
    }
}

Ref<Object> Lifetime::Adopt(std::shared_ptr<Object> object) {
    // The object now owns itself; `Bury` breaks this cycle by moving the pointer out.
    object->ownership = object;
    return object.get();
}

Ref<Object> Lifetime::AdoptWhileReferenced(std::shared_ptr<Object> object) {
    return State().whileReferenced.emplace_back(std::move(object)).get();
}

void Lifetime::DestroyNow(Object& object) {
    if (BeginDismantling(object)) {
        object.Dismantle();
    }
}

void Lifetime::EndFrame() {
    std::vector<Doomed>& doomed = State().doomed;
    // By index: a destruction may doom more.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (Time::HasReached(doomed[i].due)) {
            // The copy stays valid when a destruction adds to `doomed` and the vector reallocates.
            engine::DestroyNow(Ref<Object>(doomed[i].object));
        }
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
    CollectUnreferenced();
    while (!State().buried.empty()) {
        // Taken off the list before it is freed, since a destructor may bury more.
        const std::shared_ptr<Object> freed = std::move(State().buried.back());
        State().buried.pop_back();
    }
}

void Lifetime::CollectUnreferenced() {
    std::vector<std::shared_ptr<Object>>& objects = State().whileReferenced;
    for (size_t i = 0; i < objects.size();) {
        Object& object = *objects[i];
        // The list's own pointer counts as one, so another shared owner puts off the destruction.
        if (!object.IsReferenced() && objects[i].use_count() == 1) {
            DestroyNow(object);
        }
        if (object.IsAlive()) {
            ++i;
        } else {
            // The last element fills the gap, so `i` stays where it is to examine that one next.
            std::swap(objects[i], objects.back());
            State().buried.push_back(std::move(objects.back()));
            objects.pop_back();
        }
    }
}

void LogCurrentException(const Object* object, std::string_view what) {
    std::string message = "unknown exception";
    try {
        // Rethrows the exception in hand to learn its type; outside a catch block this would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    if (object) {
        const std::string type = ReadableTypeName(typeid(*object).name());
        LogError(Format("{} of {} on '{}' failed: {}", what, type, object->DebugPath(), message));
    } else {
        LogError(Format("{} failed: {}", what, message));
    }
}

}  // namespace engine
