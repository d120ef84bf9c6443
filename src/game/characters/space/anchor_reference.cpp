/*
 * Forwards questions about a list of points to the `Anchor` it refers to, and holds no points
 * itself. Without an anchor, counts are zero and lookups give null. The single-point calls go
 * through `First`, which throws when the list is empty; the two screen getters check `Count`
 * beforehand and give zero instead. `Add` is the one call here that creates an anchor.
 */
#include "game/characters/space/anchor_reference.h"

#include "engine/data/describe.h"
#include "game/characters/space/anchor.h"

void AnchorReference::Describe(Type<AnchorReference>& type) {
    type.Field("anchor", &AnchorReference::anchor);
    type.Field("id", &AnchorReference::id);
    type.Field("color", &AnchorReference::color);
}
REGISTER_TYPE(AnchorReference);

// Leaves `color` as it was, even though the default colour depends on `id`.
void AnchorReference::SetAnchor(Ref<Anchor> value, std::string identity) {
    anchor = std::move(value);
    id = std::move(identity);
}

int AnchorReference::Count() const {
    return anchor ? anchor->Count() : 0;
}

std::shared_ptr<AnchorPoint> AnchorReference::Item(int index) const {
    return anchor ? anchor->Item(index) : nullptr;
}

std::shared_ptr<AnchorPoint> AnchorReference::Modulo(int index) const {
    // The count is checked first because a remainder by zero is undefined. With 3 points, index 4
    // gives item 1; index -1 stays -1, as C++ remainders keep the sign.
    return Count() > 0 ? Item(index % Count()) : nullptr;
}

AnchorPoint& AnchorReference::First() const {
    if (Count() == 0) {
        throw std::out_of_range("The anchor '" + id + "' has no point");
    }
    return *Item(0);
}

Vector2 AnchorReference::ScreenOffset() const {
    return Count() > 0 ? First().ScreenOffset() : Vector2();
}

Vector2 AnchorReference::ScreenPosition() const {
    return Count() > 0 ? First().ScreenPosition() : Vector2();
}

void AnchorReference::SetScreenOffset(Vector2 offset) {
    First().SetScreenOffset(offset);
}

Vector3 AnchorReference::WorldPosition() const {
    return First().WorldPosition();
}

Vector3 AnchorReference::WorldDirection() const {
    return First().WorldDirection();
}

std::shared_ptr<AnchorPoint> AnchorReference::NearestNavmeshPoint(
    const Ref<CharacterBehaviour>& character) const {
    return anchor ? anchor->NearestNavmeshPoint(character) : nullptr;
}

std::shared_ptr<AnchorPoint> AnchorReference::FarthestNavmeshPoint(
    const Ref<CharacterBehaviour>& character) const {
    return anchor ? anchor->FarthestNavmeshPoint(character) : nullptr;
}

std::shared_ptr<AnchorPoint> AnchorReference::NearestWorldPoint(Vector3 position) const {
    return anchor ? anchor->NearestWorldPoint(position) : nullptr;
}

int AnchorReference::maxCount() const {
    return anchor ? anchor->maxCount : 0;
}

// Without an anchor the count is dropped, not kept for one that `Add` makes later.
void AnchorReference::SetMaxCount(int count) {
    if (anchor) {
        anchor->maxCount = count;
    }
}

void AnchorReference::Add(const Ref<Component>& owner, std::shared_ptr<AnchorPoint> point,
                          const std::string& fieldName) {
    if (!anchor) {
        anchor = Anchor::Create(fieldName, *this, owner);
        // Comes after `Create`, which is handed this reference, so the colour follows the `id`
        // held by then.
        color = DefaultColor();
    }
    anchor->Add(std::move(point));
}

void AnchorReference::RemoveAnchor() {
    DestroyNow(anchor);
}

Color AnchorReference::DefaultColor() const {
    const size_t hash = std::hash<std::string>()(id);
    const auto channel = [&](int shift) {
        // Takes one byte of the hash and keeps the channel from 0.25 to just below 1, never dark:
        // byte 128 gives 0.25 + 0.75 * 0.5 = 0.625.
        return 0.25f + 0.75f * static_cast<float>((hash >> shift) & 255) / 256;
    };
    return {channel(16), channel(8), channel(0), 0.75f};
}

std::string AnchorReference::ToString() const {
    return "W " + engine::ToString(WorldPosition()) + " S " + engine::ToString(ScreenPosition());
}
