/*
 * Places the objects of the projected layers at their depths in four passes: sprites, canvases,
 * waypoints, then plane anchors. Each pass keeps a list of its components from one call to the
 * next and hands those on the right layers to its `Action`. The anchors have to come last: the
 * sprite pass sets a sprite's depth from its own height, and the anchor then replaces that with
 * the depth of its floor point.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "game/characters/space/plane_anchor.h"
#include "game/characters/space/plane_proj.h"
#include "game/flow/parameters/game_parameters.h"

/// One pass of `SetAllPositions`.
class PlaneProj::BaseAction {
public:
    // Needed because the passes are destroyed through pointers to this base.
    virtual ~BaseAction() = default;

    virtual void Execute(Ref<PlaneProj> projection) = 0;
    virtual void Clear() = 0;

protected:
    Ref<PlaneProj> planeProj;
};

/// A pass over all the components of one kind. It looks for them again only after one of those that it knows
/// has been destroyed, so until then it misses new ones.
template <class T>
class PlaneProj::BehaviourAction : public BaseAction {
public:
    void Execute(Ref<PlaneProj> projection) override {
        planeProj = std::move(projection);
        // A destroyed object in the list leads to one new search. If the new list also holds one,
        // the pass is given up before anything is moved.
        if (!FillCache()) {
            Clear();
            if (!FillCache()) {
                LogError("Null object in " + TypeOf<T>().Name() +
                         " cache. that's second try... something's fishy, bye");
                return;
            }
        }
        const LayerMask layers = GameParameters::Instance()->layersToProject;
        for (auto object = allObjects.rbegin(); object != allObjects.rend(); ++object) {
            if (layers.Contains((*object)->Owner()->Layer())) {
                Action(**object);
            }
        }
    }

    void Clear() override { allObjects.clear(); }

protected:
    virtual void Action(T& object) = 0;

private:
    /// False if it holds a destroyed object.
    bool FillCache() {
        // An empty list is searched for on each run, so a kind that had no components at first is
        // picked up once it has some.
        if (allObjects.empty()) {
            allObjects = FindAllOfType<T>(engine::Search::All);
        }
        // True for an empty list, so having no components of a kind is not an error.
        return std::ranges::all_of(allObjects, [](const Ref<T>& object) { return object != nullptr; });
    }

    std::vector<Ref<T>> allObjects;
};

class PlaneProj::SpriteRendererAction : public BehaviourAction<SpriteRenderer> {
    void Action(SpriteRenderer& sprite) override {
        // `SetPosition` moves the transform and returns the order that belongs to its new depth.
        sprite.SetSortingOrder(planeProj->SetPosition(sprite.GetTransform()));
    }
};

class PlaneProj::CanvasAction : public BehaviourAction<Canvas> {
    void Action(Canvas& canvas) override {
        canvas.SetSortingOrder(planeProj->SetPosition(canvas.GetTransform()));
    }
};

class PlaneProj::CinematicWaypointAction : public BehaviourAction<CinematicWaypoint> {
    // A waypoint is not drawn, so the returned sorting order is dropped.
    void Action(CinematicWaypoint& waypoint) override { planeProj->SetPosition(waypoint.GetTransform()); }
};

class PlaneProj::PlaneAnchorAction : public BehaviourAction<PlaneAnchor> {
    void Action(PlaneAnchor& anchor) override {
        // `Apply` reads the anchor's position, so an anchor without a target is reported and
        // skipped.
        if (anchor.OffsetAnchor.GetAnchor()) {
            anchor.Apply(planeProj);
        } else {
            LogError("Anchor " + anchor.Name() + " Offset is null");
        }
    }
};

void PlaneProj::SetAllPositions() {
    // Created on the first call and shared by all projections from then on, which is why `Execute`
    // is told the projection each time.
    static const std::unique_ptr<BaseAction> behaviourActions[] = {
        std::make_unique<SpriteRendererAction>(), std::make_unique<CanvasAction>(),
        std::make_unique<CinematicWaypointAction>(), std::make_unique<PlaneAnchorAction>()};
    // Each pass reads its layers from this asset, so nothing can be placed without it.
    if (!GameParameters::HasAsset()) {
        LogInfo("Please create a GameParameters asset in order to use PlaneProj");
        return;
    }
    // Refreshes height and depth first, since all the passes calculate with them.
    Setup();
    for (const std::unique_ptr<BaseAction>& action : behaviourActions) {
        action->Execute(this);
    }
}
