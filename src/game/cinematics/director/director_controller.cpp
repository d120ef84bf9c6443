#include "game/cinematics/director/director_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_block.h"
#include "engine/timeline/standard_tracks.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"
#include "game/characters/cinematic_character.h"
#include "game/characters/space/navmesh_ground.h"
#include "game/cinematics/director/cinematics_holder.h"
#include "game/cinematics/tracks/cinematic_dialog_track.h"
#include "game/cinematics/tracks/custom_track.h"
#include "game/floor/stations/checkout_station.h"
#include "game/flow/levels/composition.h"

namespace {

constexpr Vector3 kFarAway{-10000, 0, 0};
constexpr double kBeforeBranchingLine = 0.05;  // Seconds.

/// How far each moved root was put from where it was authored. A scene moves as a whole: its layout stays,
/// and so does whatever moved within it since.
std::vector<std::pair<Ref<SceneObject>, Vector3>>& AppliedOffsets() {
    static std::vector<std::pair<Ref<SceneObject>, Vector3>> offsets;
    return offsets;
}

void MoveSceneTo(const Ref<Scene>& scene, Vector3 offset) {
    std::vector<std::pair<Ref<SceneObject>, Vector3>>& applied = AppliedOffsets();
    std::erase_if(applied, [](const auto& entry) { return !entry.first; });
    for (const Ref<SceneObject>& root : scene->Roots()) {
        auto entry = std::ranges::find(applied, root, [](const auto& known) { return known.first; });
        if (entry == applied.end()) {
            entry = applied.insert(applied.end(), {root, Vector3{}});
        }
        const Ref<Transform> transform = root->GetTransform();
        transform->SetPosition(transform->Position() + offset - entry->second);
        entry->second = offset;
    }
}

bool IsFrameScene(const Scene& scene) {
    return std::ranges::any_of(std::array{"VRAXBoot", "MainFrame", "dataContainer"}, [&](const char* name) {
        return scene.Name().find(name) != std::string::npos;
    });
}

Ref<SceneObject> FindRootContaining(const Ref<Scene>& scene, std::string_view part) {
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (root->Name().find(part) != std::string::npos) {
            return root;
        }
    }
    return {};
}

}  // namespace

Ref<TimelineDirector> DirectorController::Director() {
    if (!_director) {
        _director = SceneObjectExtensions::EnsureExists<TimelineDirector>(Owner());
    }
    return _director;
}

void DirectorController::DestroyDirector() {
    if (const Ref<TimelineDirector> director = Owner()->Find<TimelineDirector>()) {
        DestroyNow(director);
    }
    _director = nullptr;
}

Ref<CinematicsHolder> DirectorController::GetCinematicsHolder() {
    if (!_cinematicsHolder) {
        _cinematicsHolder = FindOfType<CinematicsHolder>(Search::All);
    }
    return _cinematicsHolder;
}

Ref<Timeline> DirectorController::GetTimelineAsset() {
    return _director ? _director->GetTimeline() : nullptr;
}

Ref<SceneObject> DirectorController::LoadCharacter(const Ref<SceneObject>& characterTemplate,
                                                   bool spawnFarAway) {
    const Ref<CinematicsHolder> holder = GetCinematicsHolder();
    Ref<Transform> parent = holder ? holder->charactersRoot() : nullptr;
    if (!parent) {
        LogWarning("No Cinematic holder charactersRoot found");
    }
    const Ref<SceneObject> character =
        Character::LoadCharacter(characterTemplate, parent, {&TypeOf<CinematicCharacter>()});
    if (spawnFarAway) {
        character->GetTransform()->SetPosition(kFarAway);
    }
    loadedCharacters.push_back(character);
    return character;
}

void DirectorController::ClearLoadedCharacters() {
    if (const Ref<CinematicsHolder> holder = GetCinematicsHolder()) {
        TransformExtensions::DestroyAllChildren(holder->charactersRoot());
    }
    loadedCharacters.clear();
}

void DirectorController::DestroyLoadedCharacters() {
    for (const Ref<SceneObject>& character : loadedCharacters) {
        if (character) {
            DestroyNow(character);
        }
    }
    loadedCharacters.clear();
}

void DirectorController::SpreadLocations() {
    const ::CinematicComposition* composition = CurrentCinematicComposition();
    const int spacing = composition ? composition->spacingBetweenLocations : 0;
    std::vector<Ref<Scene>> playable;
    for (const Ref<CheckoutStation>& checkout : FindAllOfType<CheckoutStation>()) {
        if (checkout->IsEnabled() &&
            std::ranges::find(playable, checkout->Owner()->GetScene()) == playable.end()) {
            playable.push_back(checkout->Owner()->GetScene());
        }
    }
    int placed = 0;
    for (const ScenePath& path :
         composition ? composition->sceneComposition.scenePaths : std::vector<ScenePath>{}) {
        const Ref<Scene> scene = Scenes::Find(path.path);
        if (!scene || !scene->IsLoaded()) {
            continue;
        }
        std::erase(playable, scene);
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (root->Find<NavmeshGround>()) {
                DestroyNow(root);
            }
        }
        MoveSceneTo(scene, {static_cast<float>(spacing * ++placed), 0, 0});
    }
    if (playable.size() > 1) {
        LogWarning("There is more than one location to be moved at position (0,0,0)");
    }
    for (const Ref<Scene>& scene : playable) {
        MoveSceneTo(scene, {});
    }
    GameEventSystem::Events().locationLayoutModified.Invoke();
}

void DirectorController::ClearCineNavs() {
    for (const Ref<Scene>& scene : Scenes::All()) {
        if (IsFrameScene(*scene)) {
            continue;
        }
        if (const Ref<SceneObject> root = FindRootContaining(scene, "CINE_NAV")) {
            if (const Ref<CinematicWaypointHolder> holder = root->Find<CinematicWaypointHolder>()) {
                holder->Clear();
            }
        }
    }
}

void DirectorController::LoadCineNavs(eCinematicToPlay kind) {
    for (const navMeshForScene& entry : GetNavmeshFor(kind)) {
        for (const Ref<Scene>& scene : Scenes::All()) {
            if (scene->Name() != entry.sceneName) {
                continue;
            }
            const Ref<SceneObject> root = FindRootContaining(scene, "CINE_NAV");
            if (!root) {
                LogWarning("Scene " + scene->Name() + " has no CINE_NAV root object");
                continue;
            }
            Ref<CinematicWaypointHolder> holder = root->Find<CinematicWaypointHolder>();
            if (!holder) {
                LogWarning("The CINE_NAV object of scene " + scene->Name() +
                           " has no CinematicWaypointHolder");
                holder = root->Add<CinematicWaypointHolder>();
            }
            holder->LoadNavMeshTemplate(entry.navMeshPoint);
        }
    }
}

Ref<SceneObject> DirectorController::FindTrackObject(const std::string& key) {
    if (const auto old = trackBindings.find(key); old != trackBindings.end()) {
        if (old->second) {
            return old->second;
        }
        LogWarning("Found an old object for " + key + " in dictionnary");
    }
    Ref<SceneObject> found = FindObject(key);
    if (found && found->Name() != key) {
        LogError("Looked for an object named " + key + " and found " + found->Name());
    }
    if (!found) {
        for (const Ref<Scene>& scene : Scenes::All()) {
            for (const Ref<SceneObject>& root :
                 scene->IsLoaded() ? scene->Roots() : std::vector<Ref<SceneObject>>{}) {
                const Ref<Transform> match =
                    root->Name() == key ? root->GetTransform()
                                        : TransformExtensions::FindRecursive(root->GetTransform(), key);
                if (match) {
                    found = match->Owner();
                    break;
                }
            }
        }
    }
    if (found) {
        trackBindings[key] = found;
    }
    return found;
}

void DirectorController::BindTrack(TimelineTrack& track, const Ref<SceneObject>& object) {
    const Ref<TimelineDirector> director = Director();
    if (auto* custom = dynamic_cast<CustomTrack*>(&track)) {
        custom->Bind(object, director);
    } else if (dynamic_cast<const AnimationTrack*>(&track)) {
        Ref<Animator> animator = object->FindInChildren<Animator>(Search::All);
        if (!animator) {
            const Ref<Character> character = object->FindInChildren<Character>(Search::All);
            animator = character ? character->GetAnimator() : nullptr;
        }
        if (animator) {
            director->SetBinding(track, animator->Owner());
        }
    } else if (dynamic_cast<const ActivationTrack*>(&track)) {
        director->SetBinding(track, object);
    } else if (dynamic_cast<const SignalTrack*>(&track)) {
        director->SetBinding(track, object->Find<SignalReceiver>());
    } else if (dynamic_cast<const TextTrack*>(&track)) {
        director->SetBinding(track, object->Find<TextBlock>());
    } else {
        LogWarning("Couldn't rebind track with name : " + track.Name());
    }
}

void DirectorController::RebindTracks() {
    LogInfo("DirectorContoller.RebindTracks");
    const Ref<TimelineDirector> director = Director();
    if (!director->GetTimeline()) {
        LogInfo("Timeline asset is null");
        return;
    }
    trackBindings.clear();
    for (const std::shared_ptr<TimelineTrack>& track : director->GetTimeline()->Tracks()) {
        if (!track->BindingType()) {
            continue;
        }
        if (const Ref<SceneObject> object = FindTrackObject(track->Group())) {
            BindTrack(*track, object);
        } else {
            LogError(Format("Director controller couldn't find an object named '{}' for a type of type '{}'",
                            track->Group(), Instance::Of(*track).type->Name()));
        }
    }
}

void DirectorController::SkipCinematic() {
    skipped = true;
    const Ref<TimelineDirector> director = Director();
    const Ref<Timeline> timeline = director->GetTimeline();
    if (!timeline) {
        return;
    }
    double target = director->Duration();
    for (const std::shared_ptr<TimelineTrack>& track : timeline->Tracks()) {
        if (!dynamic_cast<const CinematicDialogTrack*>(track.get())) {
            continue;
        }
        for (const TimelineClip& clip : track->Clips()) {
            const auto line = clip.AssetAs<CinematicDialogClip>();
            if (line && line->MakesAnOffer() && clip.start > director->Time()) {
                target = clip.start - kBeforeBranchingLine;
                skipped = false;
                GameEventSystem::Events().tutorialPreventSkip.Invoke();
            }
        }
    }
    director->SetTime(target - 2 / timeline->FrameRate());
    if (director->GetState() == TimelineDirector::State::Paused) {
        director->Resume();
    }
}
