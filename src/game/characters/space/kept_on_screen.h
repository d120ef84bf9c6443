#pragma once

#include <functional>

#include "framework/core/components/qxf_component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

/// Round the texts and pictures that show on or below `object`, in the screen's pixels; none while it shows
/// nothing on a canvas.
std::optional<Bounds> ScreenBoundsOf(const SceneObject& object);

/// Round the same, in the room's world as `camera` sees it, whichever canvas they are on.
std::optional<Bounds> RoomBoundsOf(const SceneObject& object, const Camera& camera);

/// Whether two rounds overlap, in x and y; rounds that only touch do not.
bool Meet(const Bounds& one, const Bounds& other);

/// The ways in which a thing stands aside from others.
enum class Aside { Up, Left, Right, Down };

/// Where `seen`, already moved by `shift`, stands clear of all of `others`, at least `gap` from each, going
/// only `way` from there; none if that takes it out of `within`. Each move may take it into another, so
/// there are as many passes as there are others.
std::optional<Vector3> ClearGoing(Aside way, const Bounds& seen, Vector3 shift,
                                  const std::vector<Bounds>& others, Vector2 gap, const Bounds& within);
/// The shorter of the ways left and right that stays within.
std::optional<Vector3> ClearBeside(const Bounds& seen, Vector3 shift, const std::vector<Bounds>& others,
                                   Vector2 gap, const Bounds& within);

/// Moves a canvas that stands in the room sideways or down until its texts are whole on screen: a message
/// earned at the edge of a narrow screen is read in full, next to where it was earned. Messages that show
/// together stand apart: a newer one that meets an older one stands above, aside or below it. Every message
/// stands clear of what a `KeptClearOfMessages` shows, and of the figures and what shows over them that the
/// room names for the frame, and where it can of the bodies of the others; of the clear places it takes the
/// one nearest where it was earned, and never one farther than its reach. They are placed once a frame,
/// oldest first, after everything else has followed its figure.
class KeptOnScreen : public QXFComponent {
public:
    static void Describe(Type<KeptOnScreen>& type);

    /// Rounds in the room's world that the messages stand clear of in this frame, after what the player works
    /// with: the room fills it each frame before the messages are placed, which empties it.
    static std::vector<Bounds>& FiguresInTheWay();
    /// And the rest of those figures, which the messages keep clear of where they can: rather than lie across
    /// someone, a message lies over an older one, which passes. Filled and emptied as the other.
    static std::vector<Bounds>& BodiesInTheWay();
    /// Places every message shown.
    static void PlaceAll();

    /// Rounds in the room's world along the ways ahead of what flies over the floor in this frame, such as
    /// hearts going to the score: the room fills it each frame before the messages are placed.
    static std::vector<Bounds>& FlightsInTheWay();
    /// It stands clear of those as of a body: an announcement of the room, which no one thing it speaks of
    /// keeps in place, is not to be crossed.
    void KeepClearOfFlights() { clearOfFlights = true; }

    /// Rounds in the room's world of the places the player works at, what Kessa fetches from and restocks at:
    /// the room fills it in each frame in which a message that keeps clear of them shows.
    static std::vector<Bounds>& WorkPlacesInTheWay();
    /// Whether a message shown keeps clear of those.
    static bool AnyKeepsClearOfWorkPlaces();
    /// It stands clear of those where it can, before it would lie over an older message or a body: an
    /// announcement of the room, which is wide and stays a while, hides no oven or counter the player needs.
    void KeepClearOfWorkPlaces() { clearOfWorkPlaces = true; }

    /// How far from where it was earned, over its guest or at its place in the room, a message may stand, as
    /// a share of the screen's height.
    void SetReach(float share) { reach = share; }

    /// Round what shows over the guest a message speaks of, their hearts and balloon, in the room's world as
    /// the camera sees it; none while nothing does.
    using Over = std::function<std::optional<Bounds>(const Camera&)>;
    /// A message earned by a guest is made in the middle of what shows over them, which it keeps clear of: of
    /// the clear places it takes the one nearest all of that, above or beside it, rather than the one nearest
    /// the point it was made at, which may lie across a heart flying in to them.
    void StandBy(Over guest) { over = std::move(guest); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Round its texts and pictures, in the world.
    std::optional<Bounds> TextBounds() const;
    void Place(const Camera& camera, const std::vector<Bounds>& clearOf, const std::vector<Bounds>& bodies,
               const std::vector<Bounds>& flights, const std::vector<Bounds>& workPlaces);

    float margin = 0.15f;            ///< World units kept between a text and the edge of the screen.
    float gap = 0.1f;                ///< World units kept between two messages.
    float reach = 0.6f;              ///< See `SetReach`.
    bool clearOfFlights = false;     ///< See `KeepClearOfFlights`.
    bool clearOfWorkPlaces = false;  ///< See `KeepClearOfWorkPlaces`.
    std::optional<Vector3> earned;   ///< Where it stood when first placed.
    Over over;                       ///< See `StandBy`.
    std::optional<Bounds> earnedBy;  ///< What showed over its guest when it was first placed.
    std::optional<Bounds> by;        ///< And now, while they stay where they earned it; else that.
};

/// What the player is working with, such as a gesture over a guest: while it shows, the floor's messages
/// stand clear of all that it draws, on whichever canvas it is.
class KeptClearOfMessages : public QXFComponent {
public:
    static void Describe(Type<KeptClearOfMessages>& type);

    /// Round what it shows, in the room's world as the camera sees it; none while it shows nothing.
    std::optional<Bounds> SeenBounds(const Camera& camera) const;
    /// Round what each of those that show draws, in the screen's pixels, of those that speech balloons stand
    /// clear of.
    static std::vector<Bounds> AllOnScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Scenes' speech balloons stand clear of it too.
    bool ofBalloons = true;
};
