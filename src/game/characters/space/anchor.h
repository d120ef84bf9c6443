#pragma once

#include <climits>

#include "game/characters/space/anchor_reference.h"
#include "game/characters/space/post_load_initializer.h"

/// The points of one `AnchorReference` field of its owner, as offsets from its own object. Their positions do
/// not follow that object: they are worked out when it is enabled, a level loads or the screen's shape
/// changes.
class Anchor : public PostLoadInitializer {
public:
    /// Whether a candidate's path length beats the best so far.
    using Better = bool (*)(float best, float candidate);

    static void Describe(Type<Anchor>& type);
    /// Adds an anchor for `anchorReference`, which is the field `fieldName` of `owner`.
    static Ref<Anchor> Create(const std::string& fieldName, AnchorReference& anchorReference,
                              const Ref<Component>& owner);

    int Count() const { return static_cast<int>(points.size()); }
    /// Null when out of range.
    std::shared_ptr<AnchorPoint> Item(int index) const;
    /// Throws when it is full.
    void Add(std::shared_ptr<AnchorPoint> point);
    void Remove(int index);
    void InitAnchorPoints();

    /// The owner's field, or null. Never store the pointer.
    AnchorReference* Reference();
    AnchorReference* BindReference();

    /// By walking distance, the earlier of equals. Null if no path leads towards any.
    std::shared_ptr<AnchorPoint> NearestNavmeshPoint(const Ref<CharacterBehaviour>& character) const;
    std::shared_ptr<AnchorPoint> FarthestNavmeshPoint(const Ref<CharacterBehaviour>& character) const;
    std::shared_ptr<AnchorPoint> ConditionalNavmeshPoint(const Ref<CharacterBehaviour>& character,
                                                         Better better) const;
    /// In a straight line, the later of equals.
    std::shared_ptr<AnchorPoint> NearestWorldPoint(Vector3 position) const;

    /// From the field's `AnchorRefAttribute`.
    std::string iconName;
    bool hideForward = false;
    bool constrainOnX = false;
    bool mustBeOnNavmesh = false;
    int maxCount = INT_MAX;

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Register(EventHolder& events) override;

private:
    void AttachToOwner();

    std::vector<std::shared_ptr<AnchorPoint>> points;
    std::string ownerField;
    Ref<Component> owner;  ///< Content may leave it out: it is then the one on this object with that field.
    const FieldInfo* reference = nullptr;
};
