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
/// eye, a cheek, a brow or its glasses.
class BackView {
public:
    /// The blend shape of a head or a haircut that the figure wears from behind.
    static constexpr std::string_view kShapeName = "Behind";
    /// The weight of that shape for a head whose face points `facing` towards the camera (1 straight at it, 0
    /// in profile, -1 straight away) and was `tucked` in the last frame: none or all of it, never between.
    static float TuckFor(float facing, bool tucked);

    /// Sets the shape for the way the head points now, once it has been posed and turned.
    void Show(const Character& figure);

private:
    struct Part {
        Ref<SkinnedMeshRenderer> renderer;
        Ref<Mesh> mesh;  ///< That the shape was looked for in.
        int shape = -1;  ///< -1 if it has none.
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
