#pragma once

#include "framework/core/prelude.h"

class Character;

/// Brings a figure in front of another that would hide it. Figures hide one another by their depth, so the
/// figure is put just nearer than the other; its renderers make up for the shift, so that it keeps its turn
/// among the sprites and stays behind the furniture that stands in front of it.
class FigureDepth {
public:
    /// The figure stands at depth `standsAt`, and must show over whatever stands at `showOver`; when that is
    /// not nearer, the figure goes back to its own depth.
    void Apply(Character& figure, float standsAt, float showOver);
    /// Sorting orders by which the figure is drawn later than its own depth says; 0 when it stands there.
    int Lift() const { return lift; }

    /// Whether two figures that stand at those places on the floor may cover one another on screen.
    static bool MayCover(Vector3 one, Vector3 other);

private:
    float shift = 0;  ///< World units by which the figure stands nearer than its place.
    int lift = 0;
    int offset = 0;  ///< The sorting order of the figure's renderers.
};
