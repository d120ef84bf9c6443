/*
 * Keeps the points of one field of an owner component and works out their screen, world and
 * navmesh positions from the object's place. Loading finds the owner if need be, and binding looks
 * the field up by name and copies its attribute's settings here. Enabling, level loading and
 * screen ratio changes all lead to the same recalculation, as does adding or removing a point. The
 * searches then compare those positions, by path length or in a straight line.
 */
#include "game/characters/space/anchor.h"

#include <cfloat>

#include "engine/data/describe.h"
#include "engine/navigation/navigation.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/navigation_extensions.h"
#include "game/characters/space/anchor_attributes.h"
#include "game/characters/space/plane_proj.h"

void Anchor::Describe(Type<Anchor>& type) {
    type.Field("points", &Anchor::points);
    type.Field("ownerField", &Anchor::ownerField);
    type.Field("owner", &Anchor::owner);
}
REGISTER_TYPE(Anchor);

Ref<Anchor> Anchor::Create(const std::string& fieldName, AnchorReference& anchorReference,
                           const Ref<Component>& owner) {
    const Ref<Anchor> anchor = owner->Owner()->Add<Anchor>();
    anchorReference.SetAnchor(anchor, fieldName);
    anchor->ownerField = fieldName;
    anchor->owner = owner;
    // Needs owner and ownerField set, as it finds the field through both.
    anchor->BindReference();
    return anchor;
}

void Anchor::OnLoaded() {
    // Later steps use each point without a null check, so empty entries go first.
    std::erase(points, nullptr);
    if (!ownerField.empty()) {
        AttachToOwner();
    }
    PostLoadInitializer::OnLoaded();
}

// Spares content from naming the owner in the anchor, and the anchor in the owner.
void Anchor::AttachToOwner() {
    // The first component with such a field wins, and an owner that content names is kept.
    for (const Ref<Component>& component : Owner()->Components()) {
        if (!owner && component->GetType().FindField(ownerField)) {
            owner = component;
        }
    }
    AnchorReference* bound = BindReference();
    if (!bound) {
        LogError(Format("{}: no component has an anchor field '{}'", DebugPath(), ownerField));
    } else if (!bound->GetAnchor()) {
        // Only fills a reference that has none; an anchor already set there stays.
        bound->SetAnchor(this, ownerField);
    }
}

void Anchor::Register(EventHolder& events) {
    events.levelLoaded.AddListener({this, &Anchor::InitAnchorPoints});
    events.ratioChanged.AddListener({this, &Anchor::InitAnchorPoints});
}

void Anchor::OnCreate() {
    BindReference();
    InitAnchorPoints();
}

void Anchor::OnEnable() {
    BindReference();
    InitAnchorPoints();
}

// It does not subscribe again when it is next enabled.
void Anchor::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

AnchorReference* Anchor::Reference() {
    // The cached field info is applied to the owner anew on each call, so no address inside the
    // owner is kept.
    return reference && owner ? reference->In<AnchorReference>(*owner) : BindReference();
}

// A field without the attribute gets the defaults, so a rebind replaces earlier settings; with no
// owner they are left as they were.
AnchorReference* Anchor::BindReference() {
    if (!owner) {
        return nullptr;
    }
    reference = owner->GetType().FindField(ownerField);
    AnchorReference* bound = reference ? reference->In<AnchorReference>(*owner) : nullptr;
    const AnchorRefAttribute* attribute = reference ? reference->Annotation<AnchorRefAttribute>() : nullptr;
    const AnchorRefAttribute settings = attribute ? *attribute : AnchorRefAttribute();
    iconName = settings.GetIconName(*owner);
    hideForward = settings.hideForward;
    constrainOnX = settings.constrainOnX;
    mustBeOnNavmesh = settings.mustBeOnNavmesh;
    maxCount = settings.maxCount;
    if (attribute && bound) {
        bound->id = ownerField;
    }
    return bound;
}

void Anchor::InitAnchorPoints() {
    const Ref<PlaneProj> planeProj = IsAlive() && !points.empty() ? PlaneProj::Instance() : nullptr;
    if (!planeProj) {
        return;
    }
    // Starts from the stored offsets each time, so repeated calls do not add up.
    for (const std::shared_ptr<AnchorPoint>& point : points) {
        point->Initialize(GetTransform()->Position(), planeProj);
    }
}

std::shared_ptr<AnchorPoint> Anchor::Item(int index) const {
    return index >= 0 && index < Count() ? points[index] : nullptr;
}

void Anchor::Add(std::shared_ptr<AnchorPoint> point) {
    // With a maxCount of 1 the second call throws, before points has changed.
    if (Count() == maxCount) {
        throw std::out_of_range(Format("No more than {} anchors allowed", Count()));
    }
    points.push_back(std::move(point));
    InitAnchorPoints();
}

void Anchor::Remove(int index) {
    if (Item(index)) {
        points.erase(points.begin() + index);
        InitAnchorPoints();
    }
}

std::shared_ptr<AnchorPoint> Anchor::NearestNavmeshPoint(const Ref<CharacterBehaviour>& character) const {
    return ConditionalNavmeshPoint(character, [](float best, float candidate) { return best > candidate; });
}

std::shared_ptr<AnchorPoint> Anchor::FarthestNavmeshPoint(const Ref<CharacterBehaviour>& character) const {
    return ConditionalNavmeshPoint(character, [](float best, float candidate) { return best < candidate; });
}

std::shared_ptr<AnchorPoint> Anchor::ConditionalNavmeshPoint(const Ref<CharacterBehaviour>& character,
                                                             Better better) const {
    if (points.empty()) {
        return nullptr;
    }
    const Vector3 position = character.As<Component>()->GetTransform()->Position();
    const Vector3 source = PlaneProj::Instance()->WorldToNavmesh(position);
    std::shared_ptr<AnchorPoint> best;
    float bestLength = 0;
    for (const std::shared_ptr<AnchorPoint>& point : points) {
        const NavigationPath path = Navigation::FindPath(source, point->NavMeshPosition());
        const float length = NavigationExtensions::GetLength(path, source);
        // The first valid path is taken whatever its length, since bestLength starts at 0 and no
        // length would be below it. With lengths 7, 4 and 4 the nearest search then takes the
        // first 4 and keeps it, as 4 is not above 4.
        if (path.IsValid() && (!best || better(bestLength, length))) {
            best = point;
            bestLength = length;
        }
    }
    return best;
}

std::shared_ptr<AnchorPoint> Anchor::NearestWorldPoint(Vector3 position) const {
    std::shared_ptr<AnchorPoint> best = Item(0);
    float bestDistance = FLT_MAX;
    // Runs from the back with a strict comparison: at distances 5, 3 and 3 the last point is taken
    // first and the middle one does not replace it.
    for (int i = Count() - 1; i >= 0; --i) {
        const float distance = Distance(points[i]->WorldPosition(), position);
        if (distance < bestDistance) {
            best = points[i];
            bestDistance = distance;
        }
    }
    return best;
}
