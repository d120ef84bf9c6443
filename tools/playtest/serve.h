#pragma once

#include "framework/core/prelude.h"

class BaseGesture;
class Product;
class Session;

/// Something that a good player does in a shift. It returns false if it found nothing to do.
using Chore = bool (*)(Session& session);

/// Teaches `serve` a chore. A few times a second it does the first that has something to do, the lowest
/// `rank` first. Returns true, so that it can initialise a static.
bool AddChore(int rank, Chore chore);

/// How a kind of player whom `serve like` plays acts. The defaults are a good player's.
struct PlayerKind {
    /// Drawn between the two after each thing done, for the next look.
    float ActSeconds() const;

    int checkoutBatch = 1;     ///< Guests let wait to pay together.
    float lookSeconds = 0.2f;  ///< Of the level clock, after a look that found nothing to do.
    std::array<float, 2> actSeconds{0.2f, 0.2f};
    /// Spent finding each tap on the floor before it is made; none for one who knows where everything is.
    std::array<float, 2> tapSeconds{0, 0};
    /// The share of taps on the floor that land where nothing answers and must be found and made again.
    float missShare = 0;
};

/// Plays as the kind of player chosen until the shift ends or `stop` holds; false if `seconds` ran out first.
bool ServeWhile(Session& session, double seconds, const std::function<bool()>& stop);

/// How many guests the player lets wait to pay together, for the combo; 1 takes each at once.
int CheckoutBatch();

/// Plays the open gesture through, as the pop-up asks; false if none is open.
bool MakeGesture(Session& session);
bool GestureIsOpen();
/// The gesture pop-up that waits for the player; none if no gesture is open.
Ref<BaseGesture> OpenGesture();
/// Plays the open minigame to its end; false if none is open.
bool PlayMinigame(Session& session);

/// A cinematic holds still for the player: a line, a pop-up, a gesture or a minigame has paused its director.
bool CinematicWaits();

/// Closes the open tip as a player would, with the tap that it asks for; false if none is open.
bool DismissTip(Session& session);

/// Taps the hitbox on or below `element`; false if none can be reached.
bool TapHitbox(Session& session, const Ref<SceneElement>& element);
/// The hero is there and has no orders, and the floor takes taps.
bool HeroIsFree();
/// What guests are waiting for and the tray does not hold; nothing while the hero is busy.
std::vector<Ref<Product>> ProductsToFetch();
