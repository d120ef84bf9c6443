#pragma once

#include "framework/core/components/qxf_component.h"

/// Places a control of a cinematic, such as the skip button or the tap-to-continue label, where it covers
/// nothing that the shot shows: in the bottom bar when the picture has bars that can hold it, or else at the
/// first of its places, in the picture, that meets no figure and no thing of the room. Told to search, it
/// then looks over the whole picture, row by row from the bottom, for bare ground, and stays on the spot it
/// found while that stays bare. Failing all, it stands where it covers the least, a figure counting for more
/// than a thing. It is placed again each frame, after
/// the camera and the cast have moved; each place mirrors in a right-to-left language, as its rectangle does.
/// It keeps clear of the other controls placed so, and of the canvases that it names.
class ClearOfTheShot : public QXFComponent {
public:
    static void Describe(Type<ClearOfTheShot>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// A round in the screen's pixels, and how much covering it counts.
    struct InTheWay {
        Bounds bounds;
        float weight;
    };

    /// What the shot shows, and the controls that it keeps clear of, in this frame.
    std::vector<InTheWay> WhatIsInTheWay() const;
    /// What it covers of them where it stands, in square pixels weighted; 0 when it covers nothing.
    float Covered(const std::vector<InTheWay>& inTheWay) const;
    void Place();
    void PlaceAt(Vector2 place, float covered);
    /// The first spot of the picture where it covers nothing, the one it stands on first; none if none is.
    std::optional<Vector2> BareSpot(const std::vector<InTheWay>& inTheWay, float bar);
    Bounds OnScreen() const;

    /// Points of the picture, from its bottom left (0, 0) to its top right (1, 1), in the order preferred:
    /// the matching point of the control stands there, `margin` inside the picture.
    std::vector<Vector2> places{{1, 0}};
    Vector2 margin{36, 36};  ///< Canvas units.
    bool inBars = true;      ///< Stands in the bottom bar when the bars are tall enough.
    float figureWeight = 4;  ///< How much more covering a figure counts than covering a thing.
    bool ofThings = true;    ///< Off, it keeps clear of the figures only, and may lie over a rug or a table.
    /// Objects named so, whose pictures and texts that show on screen it keeps clear of as of figures: the
    /// shift's own controls, such as the tray, where a cinematic shows them.
    std::vector<std::string> clearOfCanvases;
    /// When none of its places is clear, it looks for bare ground anywhere in the picture.
    bool searchPicture = false;
    /// The spot it found so, kept while it stays bare, so that it does not wander as the cast moves.
    std::optional<Vector2> found;
};
