#pragma once

#include "framework/core/components/qxf_component.h"

/// A thing of the room that the shift's HUD keeps clear of where it can, such as the note that tells the
/// day's goal: the door that guests come in by, a plant, a board on the wall. It is a picture of its own, or
/// a part of the room's picture `size` world units round the object.
class KeptClearOfHud : public QXFComponent {
public:
    static void Describe(Type<KeptClearOfHud>& type);

    /// Round what it is, in the room's world; none while it shows nothing.
    std::optional<Bounds> RoomBounds() const;
    /// Of all those in the room now.
    static std::vector<Bounds> AllInTheRoom();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 size{};  ///< World units; none for its own pictures.
};
