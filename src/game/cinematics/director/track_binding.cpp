/*
 * Connects a timeline's tracks to scene objects by name. RebindTracks takes the director from its
 * own object, creating it if needed, then looks up each track's group name and hands the director
 * either the object or one of its components, whichever the track's type asks for. The director
 * must already have its timeline, else nothing is bound.
 */
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "game/cinematics/director/director_controller.h"

namespace {

/// An active one if there is any; else that of the last scene that has one.
Ref<SceneObject> FindGroupObject(const std::string& name) {
    if (const Ref<SceneObject> active = FindObject(name)) {
        return active;
    }
    Ref<SceneObject> found;
    for (const Ref<Scene>& scene : Scenes::All()) {
        const Ref<SceneObject> inScene = SceneObjectExtensions::Find(scene, name);
        // A scene without a match keeps the earlier hit: with matches in the first and third of
        // three scenes, the third one's object is returned.
        found = inScene ? inScene : found;
    }
    return found;
}

}  // namespace

Ref<TimelineDirector> DirectorController::Director() {
    return SceneObjectExtensions::EnsureExists<TimelineDirector>(Owner());
}

void DirectorController::RebindTracks() {
    LogInfo("DirectorContoller.RebindTracks");
    const Ref<TimelineDirector> director = Director();
    if (!director->GetTimeline()) {
        LogInfo("Timeline asset is null");
        return;
    }
    for (const std::shared_ptr<TimelineTrack>& track : director->GetTimeline()->Tracks()) {
        const TypeInfo* wanted = track->BindingType();
        // A track without a binding type drives no scene object, so its group is not looked up.
        if (!wanted) {
            continue;
        }
        const Ref<SceneObject> object = FindGroupObject(track->Group());
        if (!object) {
            LogError(Format("Director controller couldn't find an object named '{}' for a type of type '{}'",
                            track->Group(), Instance::Of(*track).type->Name()));
        } else if (wanted->IsA<SceneObject>()) {
            director->SetBinding(*track, object);
        } else {
            // The search covers the object's children too, so the component may sit below the
            // object that carries the group's name.
            director->SetBinding(*track, object->FindComponent(*wanted, Reach::Children, Search::All));
        }
    }
}
