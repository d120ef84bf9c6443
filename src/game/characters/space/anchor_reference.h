#pragma once

#include "game/characters/space/anchor_point.h"

class Anchor;
class CharacterBehaviour;

/// A component's field that stands for a list of points near it. The points are in an `Anchor` on the same
/// object, which fills in this reference by the field's name. Whatever gives a point gives null for none.
class AnchorReference {
public:
    static void Describe(Type<AnchorReference>& type);

    AnchorReference() = default;
    explicit AnchorReference(std::string name) : id(std::move(name)), color(DefaultColor()) {}

    const Ref<Anchor>& GetAnchor() const { return anchor; }
    void SetAnchor(Ref<Anchor> value, std::string identity);

    int Count() const;
    int Length() const { return Count(); }
    std::shared_ptr<AnchorPoint> Item(int index) const;
    /// The first point.
    operator std::shared_ptr<AnchorPoint>() const { return Item(0); }
    /// Counts round and round the points; none for a negative remainder.
    std::shared_ptr<AnchorPoint> Modulo(int index) const;

    /// Of the first point; zero without one.
    Vector2 ScreenOffset() const;
    Vector2 ScreenPosition() const;
    /// Of the first point; these throw without one.
    void SetScreenOffset(Vector2 offset);
    Vector3 WorldPosition() const;
    Vector3 WorldDirection() const;

    std::shared_ptr<AnchorPoint> NearestNavmeshPoint(const Ref<CharacterBehaviour>& character) const;
    std::shared_ptr<AnchorPoint> FarthestNavmeshPoint(const Ref<CharacterBehaviour>& character) const;
    std::shared_ptr<AnchorPoint> NearestWorldPoint(Vector3 position) const;

    int maxCount() const;
    void SetMaxCount(int count);
    /// Makes the anchor first if there is none. This must be the field `fieldName` of `owner`.
    void Add(const Ref<Component>& owner, std::shared_ptr<AnchorPoint> point, const std::string& fieldName);
    void RemoveAnchor();

    Color DefaultColor() const;
    std::string ToString() const;

    std::string id;  ///< The field's name.
    Color color;     ///< For tools that draw the points.

private:
    AnchorPoint& First() const;

    Ref<Anchor> anchor;
};
