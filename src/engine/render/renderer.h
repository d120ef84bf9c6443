#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Camera;
class Painter;
class Transform;

/// A dim layer over what one camera draws (with none, over the overlays): from the sorting order `from` up,
/// only what lies on or below one of `over` is drawn; all else that would be sorts just under `from`, in the
/// order that it had among the rest. So whatever a window dims stays dimmed, whatever its own order.
struct DrawingCover {
    Ref<Camera> camera;
    bool overlays = false;
    int from = 0;
    std::vector<Ref<Transform>> over;
};

/// A component that takes part in the one ordering of all that is drawn: by sorting order, then from far to
/// near, then oldest first. An override of `OnEnable` or `OnDisable` must call this class's.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);
    /// Those that are active and enabled, in no order.
    static const std::vector<Ref<Drawable>>& All();

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// Whether a camera's `ordersPerDepth` shifts its sorting order.
    virtual bool SortsByDepth() const { return false; }

    /// Whether it is drawn in the pass of `camera`; with none, in the overlay pass after all cameras.
    virtual bool IsDrawnBy(const Camera* camera) const;

    /// Its place among all that is drawn in the pass of `camera` (with none, the overlays'): the smaller is
    /// drawn first. It goes by the sorting order, shifted by depth where the camera asks for it and put
    /// under the cover when it is not part of what covers; then from far to near, then oldest first.
    using Place = std::tuple<int, int, float, uint64_t>;
    Place PlaceIn(const Camera* camera) const;
    /// Replaces the cover; with none, nothing covers the picture.
    static void SetCover(std::optional<DrawingCover> cover);
    static const std::optional<DrawingCover>& Cover();

    /// Never put under a cover: an answer to the moves made in whatever window is on top, such as a game's
    /// burst at a right move, which only shows while that window is.
    bool overCovers = false;

    /// Changes nothing that the game can see: it is not called when there is no window.
    virtual void Draw(Painter& painter) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder = 0;
    size_t drawableSlot = 0;
};

/// A drawable in the world, with materials.
class Renderer : public Drawable {
public:
    static void Describe(Type<Renderer>& type);

    virtual Bounds WorldBounds() const = 0;

    /// The first material, which other renderers may use too.
    const Ref<Material>& SharedMaterial() const { return material ? material : Material::Default(); }
    void SetSharedMaterial(Ref<Material> value) { material = std::move(value); }
    /// One for each part of a mesh.
    std::vector<Ref<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<Ref<Material>> values);
    /// Replaces the first material by a copy that only this renderer uses, unless it is one already.
    const Ref<Material>& OwnMaterial();
    std::vector<Ref<Material>> OwnMaterials();

    const PropertyBlock& GetPropertyBlock() const { return block; }
    /// Copies `value` in place of the previous block.
    void SetPropertyBlock(const PropertyBlock& value) { block = value; }

protected:
    /// Parts beyond the last material use the first.
    Look LookOf(size_t part = 0) const;

private:
    void MakeOwn(Ref<Material>& slot);

    Ref<Material> material;
    std::vector<Ref<Material>> moreMaterials;
    std::vector<Ref<Material>> copies;
    PropertyBlock block;
};

}  // namespace engine
