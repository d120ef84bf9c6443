#pragma once

#include "framework/core/prelude.h"

class BaseGesture;
class Customer;

/// Where a treatment's gesture stands. Its path passes over the guest's body, as near the station's spot as
/// it can; its plate, and all that stands on it, keeps clear of the faces of the guest and of the hero, of
/// the guest's hearts, and of the shift's buttons and bars. Where a place allows, it also keeps off the
/// hero's whole figure and covers little of the guest's body. Where the full size clears nothing, it grows
/// smaller, though never so small that its texts no longer read; where it must hide some of the guest, it
/// hides as little as it can. Positions are the screen's pixels.
namespace GesturePlacement {

/// A round on screen.
struct Disc {
    Vector2 middle;
    float radius = 0;
};

/// The round of a figure's face on screen, as its neck holds the head in the figure's pose, whichever way it
/// turns: the eyes, brows and mouth, not the ears and hair.
std::optional<Disc> FaceOnScreen(const SceneObject& figure);
/// Points of a figure's body in the world, whatever its pose: its joints and the ends of its legs.
std::vector<Vector3> BodyPoints(const SceneObject& figure);
/// What those points span on screen.
std::optional<Bounds> JointsOnScreen(const SceneObject& figure);
/// What the figure spans on screen, its head and hair as well as its body, but not its arms, which reach out
/// to what it works on.
std::optional<Bounds> FigureOnScreen(const SceneObject& figure);
/// The share of the box that the disc covers.
float CoveredShare(const Disc& disc, const Bounds& box);
/// The most of the guest's body that a plate should cover where a place lets it cover less: its path must
/// cross the body, but no more of the plate than that need hide the guest.
inline constexpr float kMostOfGuestCovered = 0.35f;
/// What the shift's bars and buttons cover, each where it stands when shown, whether or not it is out now.
std::vector<Bounds> HudOnScreen();

/// Moves and shrinks the gesture, from its spot on the guest, as little as keeps it clear of the rest while
/// its path still passes over the guest's body. Where it stands clear already, it stays.
void PlaceOnGuest(BaseGesture& gesture, Vector2 spot, const Customer& guest);
/// Whether the point is in the box, in x and y.
bool Within(Vector2 point, const Bounds& box);

/// How far a disc reaches into a box, or into another disc: 0 when they do not meet.
float Intrusion(const Disc& disc, const Bounds& box);
float Intrusion(const Disc& disc, const Disc& other);

}  // namespace GesturePlacement
