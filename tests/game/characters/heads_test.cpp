#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/assembly/character_builder.h"
#include "game/characters/character.h"
#include "support/engine_test.h"

namespace {

const Color32 kBackground{227, 201, 160, 255};
/// Colours that no figure wears, which tell the parts of a head apart in a picture.
const Color kHeadInk{1, 0, 1, 1};
const Color kHeadSkin{1, 0, 0, 1};
const Color kNeckSkin{0, 0, 1, 1};
const Color kHair{0, 1, 0, 1};

/// Every head and every haircut that guests are built with, and the story's people that wear glasses or no
/// hair, in two rows at twice the size that the floor shows them.
class HeadsTest : public EngineTest {
protected:
    HeadsTest() {
        Screen::SetWindowSize({1280, 720});
        LoadObjects(R"([{"name": "Camera", "position": [0, 0, -14], "components": {"Camera": {
            "orthographicSize": 3, "nearPlane": -20, "farPlane": 60, "background": "#E3C9A0"}}}])");
        // Head and haircut of each: women wear glasses, soft heads and earrings over bobs, buns, curls and
        // long hair; men spectacles, moustaches and bold heads over a bald crown, short hair and a crop.
        for (const auto& [builder, head, hair, colors] : {std::tuple("women", 0, 0, 0),
                                                          {"women", 1, 3, 1},
                                                          {"women", 2, 1, 0},
                                                          {"women", 0, 2, 1},
                                                          {"men", 2, 0, 1},
                                                          {"men", 1, 1, 0},
                                                          {"men", 0, 2, 1},
                                                          {"men", 1, 0, 0}}) {
            const Ref<CharacterBuilder> guests =
                Assets::Copy(Assets::Load<CharacterBuilder>("figures/builders:" + std::string(builder)));
            guests->baseTemplate = Assets::Load<SceneObject>("templates/figures/guest");
            CharacterBuilder::BuildParameters parameters;
            parameters.headIndices.main = head;
            parameters.hairIndices.main = hair;
            parameters.colorIndices = {colors, 0};
            figures.push_back(guests->Build(parameters, {}, false));
        }
        for (const char* cast : {"kessa", "porter", "cast/brenn", "cast/dora", "cast/eleni"}) {
            figures.push_back(Instantiate(Assets::Load<Character>(std::string("templates/figures/") + cast),
                                          {}, Quaternion()));
        }
        for (size_t i = 0; i < figures.size(); ++i) {
            const bool front = i < 7;
            figures[i]->GetTransform()->SetPosition(
                {-4.5f + 1.5f * static_cast<float>(front ? i : i - 7), front ? 0.2f : -2.8f, 0});
            figures[i]->GetAnimator()->SetEnabled(false);
        }
    }

    /// Turns every figure `degrees` from facing the camera, standing still.
    void Turn(float degrees) {
        const Ref<AnimationClip> still = Assets::Load<AnimationClip>("figures/clips:still");
        for (const Ref<Character>& figure : figures) {
            still->Sample(figure->GetAnimator()->Owner(), 0);
            figure->characterTransform->SetLocalEuler({0, 180 + degrees, 0});
        }
        RunFrames(2);
    }

    /// Gives every figure's head, or its part of that name, a colour of its own for that property.
    void Paint(PropertyId property, Color color, const std::string& part = "") {
        for (const Ref<Character>& figure : figures) {
            Ref<Renderer> renderer = figure->headSkinnedMeshRenderer;
            if (!part.empty()) {
                const Ref<Transform> found = figure->characterTransform->FindChild(part);
                renderer = found ? found->Find<SkinnedMeshRenderer>() : nullptr;
            }
            if (renderer) {
                PropertyBlock block = renderer->GetPropertyBlock();
                block.SetColor(property, color);
                renderer->SetPropertyBlock(block);
            }
        }
    }

    /// The frame with no eyes, lids, lashes, brows or glasses on any head: the skull with its ears, nose,
    /// mouth, moustache and earrings alone.
    Bitmap WithoutEyesAndGlasses() {
        std::vector<std::pair<Ref<SkinnedMeshRenderer>, Ref<Mesh>>> heads;
        std::vector<Ref<MeshRenderer>> eyes;
        for (const Ref<Character>& figure : figures) {
            const Ref<SkinnedMeshRenderer>& head = figure->headSkinnedMeshRenderer;
            heads.emplace_back(head, head->GetMesh());
            head->SetMesh(WithoutEyesAndGlasses(head->GetMesh()));
            for (const Ref<MeshRenderer>& part :
                 head->GetTransform()->Parent()->FindAllInChildren<MeshRenderer>()) {
                if (!part.As<SkinnedMeshRenderer>() && part->IsEnabled()) {
                    part->SetEnabled(false);
                    eyes.push_back(part);
                }
            }
        }
        const Bitmap picture = Graphics::Capture();
        for (const auto& [head, mesh] : heads) {
            head->SetMesh(mesh);
        }
        for (const Ref<MeshRenderer>& eye : eyes) {
            eye->SetEnabled(true);
        }
        return picture;
    }

    /// Without the triangles of the face that lie above the mouth and beside the nose, in the head's own
    /// units from the neck, where the skull's centre is 0.46 up.
    static Ref<Mesh> WithoutEyesAndGlasses(const Ref<Mesh>& head) {
        const int behind = head->BlendShapeIndex(BackView::kShapeName);
        EXPECT_GE(behind, 0) << head->Name();
        std::vector<bool> face(head->positions.size());
        if (behind >= 0) {
            for (const auto& offset : head->blendShapes[behind].offsets) {
                face[offset.vertex] = Length(offset.position) > 0.15f;
            }
        }
        const Ref<Mesh> kept = Assets::Create<Mesh>();
        static_cast<MeshData&>(*kept) = *head;
        kept->indices.clear();
        auto dropped = [&](uint32_t corner) {
            const Vector3 at = head->positions[corner];
            return face[corner] && at.y > 0.46f - 0.15f && std::abs(at.x) > 0.075f;
        };
        for (size_t i = 0; i + 2 < head->indices.size(); i += 3) {
            const std::span<const uint32_t> corners(&head->indices[i], 3);
            if (std::ranges::none_of(corners, dropped)) {
                kept->indices.insert(kept->indices.end(), corners.begin(), corners.end());
            }
        }
        kept->partStarts.clear();
        return kept;
    }

    static bool Near(Color32 pixel, Color color, int within = 40) {
        const Color32 wanted = Color32::From(color);
        return std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                         std::abs(pixel.b - wanted.b)}) <= within;
    }

    /// Which of red, green and blue a pixel is mostly, by a clear margin; -1 for none.
    static int Mostly(Color32 pixel) {
        const std::array<int, 3> channels{pixel.r, pixel.g, pixel.b};
        for (int i = 0; i < 3; ++i) {
            if (channels[i] > 2 * std::max(channels[(i + 1) % 3], channels[(i + 2) % 3]) + 30) {
                return i;
            }
        }
        return -1;
    }

    std::vector<Ref<Character>> figures;
};

// Seen from the side, a face shows its near eye within the outline of the head: no eye, lid, lash, brow or
// rim of glasses is drawn over the head's line or past it.
TEST_F(HeadsTest, InProfileTheEyesAndGlassesStayWithinTheHead) {
    Paint(Properties::outlineColor, kHeadInk);
    const Ref<Camera> camera = Named<Camera>("Camera");
    for (const float degrees : {90.f, -90.f, 80.f, -80.f, 94.f, -94.f}) {
        Turn(degrees);
        const Bitmap seen = Graphics::Capture();
        const Bitmap bare = WithoutEyesAndGlasses();
        for (const Ref<Character>& figure : figures) {
            const Vector3 feet = figure->GetTransform()->Position();
            const Vector3 from = camera->WorldToScreen(feet - Vector3(0.7f, 0, 0));
            const Vector3 to = camera->WorldToScreen(feet + Vector3(0.7f, 2.6f, 0));
            int past = 0;
            for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
                for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                    const Color32 under = bare.At(x, y);
                    const Color32 shown = seen.At(x, y);
                    // The features' own lines may thicken the head's by a pixel.
                    const bool inked =
                        Near(shown, kHeadInk, 90) || std::max({shown.r, shown.g, shown.b}) < 110;
                    past += (under == kBackground || Near(under, kHeadInk)) &&
                            !Near(shown, under.ToColor(), 24) && !inked;
                }
            }
            // Where a rim meets the line, a pixel's width of it may go over.
            EXPECT_LE(past, 16) << figure->Name() << " turned " << degrees;
        }
    }
}

// A bald head keeps its hair round the back, from above the ears down to the nape, as any haircut does:
// from behind, no band of bare skin lies between the hair and the neck, which would read as the strap of a
// pair of glasses.
TEST_F(HeadsTest, FromBehindABaldHeadsHairReachesItsNeck) {
    Paint(Properties::skinColor, kHeadSkin);
    Paint(Properties::skinColor, kNeckSkin, "Body");
    Paint(Properties::hairColor, kHair, "Hair");
    const Ref<Camera> camera = Named<Camera>("Camera");
    int baldHeads = 0;
    for (const float degrees : {180.f, 150.f, 210.f}) {
        Turn(degrees);
        const Bitmap seen = Graphics::Capture();
        for (const Ref<Character>& figure : figures) {
            const Ref<Transform> neck = TransformExtensions::FindRecursive(figure->GetTransform(), "Neck");
            const Vector3 top = camera->WorldToScreen(neck->Position() + Vector3(0, 1, 0));
            const Vector3 bottom = camera->WorldToScreen(neck->Position() - Vector3(0, 0.2f, 0));
            const int x = static_cast<int>(top.x);
            // Down the middle of the back of the head, from the crown: how much skin shows under the hair.
            int y = static_cast<int>(top.y);
            const int end = static_cast<int>(bottom.y);
            bool bald = false;
            while (y > end && Mostly(seen.At(x, y)) != 1) {
                bald = bald || Mostly(seen.At(x, y)) == 0;
                --y;
            }
            while (y > end && Mostly(seen.At(x, y)) == 1) {
                --y;
            }
            int bareSkin = 0;
            for (; y > end && Mostly(seen.At(x, y)) == 0; --y) {
                ++bareSkin;
            }
            // A few pixels of the skull's rim may show under the hair.
            if (bald) {
                EXPECT_LE(bareSkin, 8) << figure->Name() << " turned " << degrees;
                ++baldHeads;
            }
        }
    }
    // The porter, the professor and two guests, from each side.
    EXPECT_EQ(baldHeads, 12);
}

}  // namespace
