#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine
class Character;

/// Turns a figure's face into its skull while its back is turned to the camera that shows it, closes its hair
/// over the face and hides its eyes, so that from behind it shows its hair or its bald head and no edge of an
/// eye, a cheek, a brow or its glasses. Towards profile it lifts the lids, brows and glasses off the face
/// towards the camera rather than its front, where they would stand past the outline of the head.
class BackView {
public:
    /// The blend shape of a head or a haircut that the figure wears from behind.
    static constexpr std::string_view kShapeName = "Behind";
    /// The blend shapes of a head that the figure wears towards profile: its eyes' lids, lashes and brows
    /// and its glasses laid flat on the face, and lifted off it along the head's +x rather than its front;
    /// along -x by a weight below 0.
    static constexpr std::string_view kProfileShapeName = "Profile";
    static constexpr std::string_view kSidewaysShapeName = "Sideways";
    /// The weight of that shape for a head whose face points `facing` towards the camera (1 straight at it, 0
    /// in profile, -1 straight away) and was `tucked` in the last frame: none or all of it, never between.
    static float TuckFor(float facing, bool tucked);
    /// The weight of the profile shape for a head whose face points `facing` towards the camera: none
    /// straight at it, all of it in profile, and between as the square of the sine of the turn, so that what
    /// is still lifted towards the front stands little past the outline at any turn.
    static float ProfileFor(float facing);

    /// Sets the shape for the way the head points now, once it has been posed and turned.
    void Show(const Character& figure);

private:
    struct Part {
        Ref<SkinnedMeshRenderer> renderer;
        Ref<Mesh> mesh;    ///< That the shape was looked for in.
        int shape = -1;    ///< -1 if it has none.
        int profile = -1;  ///< The profile shape, or -1.
        int sideways = -1;
    };

    bool PartsChanged(const Character& figure) const;
    void FindParts(const Character& figure);
    void ShowEyes(bool show);

    Ref<SkinnedMeshRenderer> head;  ///< The head that the other parts were found for.
    std::vector<Part> parts;
    Ref<Transform> neck;  ///< Which the head follows.
    std::vector<Ref<MeshRenderer>> eyes;
    std::vector<Ref<MeshRenderer>> hiddenEyes;  ///< Those that it turned off, and must turn on again.
    bool tucked = false;                        ///< Whether the face was turned in, in the last frame.
};
