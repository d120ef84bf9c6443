#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "game/characters/assembly/character_builder.h"
#include "game/characters/character.h"
#include "game/floor/gestures/gesture_placement.h"
#include "support/engine_test.h"

namespace {

/// Every kind of head and haircut that the game has, side by side at twice the size that the floor shows
/// them.
class BackViewTest : public EngineTest {
protected:
    BackViewTest() {
        Screen::SetWindowSize({1280, 720});
        LoadObjects(
            R"([{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -14], "components": {"Camera": {
            "orthographicSize": 3, "nearPlane": -20, "farPlane": 60, "background": "#E3C9A0"}}}])");
        for (const auto& [builder, count] : {std::pair("women", 4), {"men", 3}}) {
            const Ref<CharacterBuilder> guests =
                Assets::Copy(Assets::Load<CharacterBuilder>("figures/builders:" + std::string(builder)));
            guests->baseTemplate = Assets::Load<SceneObject>("templates/figures/guest");
            for (int i = 0; i < count; ++i) {
                figures.push_back(guests->Build({}, true, false));
            }
        }
        for (const char* cast : {"kessa", "porter", "cast/teo", "cast/odile"}) {
            figures.push_back(Instantiate(Assets::Load<Character>(std::string("templates/figures/") + cast),
                                          {}, Quaternion()));
        }
        for (size_t i = 0; i < figures.size(); ++i) {
            figures[i]->GetTransform()->SetPosition({-5 + 10.f * i / (figures.size() - 1), -2.4f, 0});
            figures[i]->GetAnimator()->SetEnabled(false);
        }
    }

    /// Poses every figure as the clip has it at that time, turned `degrees` from facing the camera.
    void Pose(const Ref<AnimationClip>& clip, float seconds, float degrees) {
        for (const Ref<Character>& figure : figures) {
            clip->Sample(figure->GetAnimator()->Owner(), seconds);
            figure->characterTransform->SetLocalEuler({0, 180 + degrees, 0});
        }
        RunFrames();
    }

    /// Whether the figure's face points at least 10° past its profile, away from the camera.
    static bool TurnedAway(const Character& figure) {
        constexpr float kPastProfile = 0.1736f;  // sin 10°
        return Dot(figure.headSkinnedMeshRenderer->GetTransform()->Forward(), -kForward) <= -kPastProfile;
    }

    /// The same frame with no face on the heads that are turned away, or on every head: their skull, hair and
    /// body alone.
    Bitmap WithoutFaces(bool turnedAwayOnly = true) {
        std::vector<std::pair<Ref<SkinnedMeshRenderer>, Ref<Mesh>>> heads;
        std::vector<Ref<MeshRenderer>> eyes;
        for (const Ref<Character>& figure : figures) {
            if (turnedAwayOnly && !TurnedAway(*figure)) {
                continue;
            }
            const Ref<SkinnedMeshRenderer>& head = figure->headSkinnedMeshRenderer;
            heads.emplace_back(head, head->GetMesh());
            head->SetMesh(Skull(head->GetMesh()));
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

    /// The head without the triangles of its face, which are those that its back view draws into the skull.
    static Ref<Mesh> Skull(const Ref<Mesh>& head) {
        const int behind = head->BlendShapeIndex(BackView::kShapeName);
        EXPECT_GE(behind, 0) << head->Name() << " cannot turn its face away";
        const Ref<Mesh> skull = Assets::Create<Mesh>();
        static_cast<MeshData&>(*skull) = *head;
        if (behind < 0) {
            return skull;
        }
        // The ears only go a little way in, under the hair; the face goes deep into the skull.
        constexpr float kFaceGoesIn = 0.15f;
        std::vector<bool> face(head->positions.size());
        for (const auto& offset : head->blendShapes[behind].offsets) {
            face[offset.vertex] = Length(offset.position) > kFaceGoesIn;
        }
        skull->indices.clear();
        for (size_t i = 0; i + 2 < head->indices.size(); i += 3) {
            const std::span<const uint32_t> corners(&head->indices[i], 3);
            if (std::ranges::none_of(corners, [&](uint32_t corner) { return face[corner]; })) {
                skull->indices.insert(skull->indices.end(), corners.begin(), corners.end());
            }
        }
        skull->partStarts.clear();
        return skull;
    }

    /// The same frame without the cheeks, eyes and brow of every head with hair that is turned away: what the
    /// hair should cover.
    Bitmap WithoutCheeks() {
        std::vector<std::pair<Ref<SkinnedMeshRenderer>, Ref<Mesh>>> heads;
        for (const Ref<Character>& figure : figures) {
            const Ref<Transform> hair = figure->characterTransform->FindChild("Hair");
            const Ref<SkinnedMeshRenderer> haircut = hair ? hair->Find<SkinnedMeshRenderer>() : nullptr;
            if (!TurnedAway(*figure) || !haircut ||
                haircut->GetMesh()->BlendShapeIndex(BackView::kShapeName) < 0) {
                continue;
            }
            const Ref<SkinnedMeshRenderer>& head = figure->headSkinnedMeshRenderer;
            heads.emplace_back(head, head->GetMesh());
            head->SetMesh(Without(head->GetMesh(), [](Vector3 at) {
                // In front of the ears, from the cheeks to the brow, in the head's own units from the neck.
                return at.z > 0.12f && at.y > 0.28f && at.y < 0.8f;
            }));
        }
        const Bitmap picture = Graphics::Capture();
        for (const auto& [head, mesh] : heads) {
            head->SetMesh(mesh);
        }
        return picture;
    }

    static Ref<Mesh> Without(const Ref<Mesh>& mesh, const std::function<bool(Vector3)>& dropped) {
        const Ref<Mesh> kept = Assets::Create<Mesh>();
        static_cast<MeshData&>(*kept) = *mesh;
        kept->indices.clear();
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const std::span<const uint32_t> corners(&mesh->indices[i], 3);
            if (std::ranges::none_of(corners,
                                     [&](uint32_t corner) { return dropped(mesh->positions[corner]); })) {
                kept->indices.insert(kept->indices.end(), corners.begin(), corners.end());
            }
        }
        kept->partStarts.clear();
        return kept;
    }

    static int DifferingPixels(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            const Color32 one = a.pixels[i];
            const Color32 other = b.pixels[i];
            count += std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                               std::abs(one.b - other.b)}) > 24;
        }
        return count;
    }

    std::vector<Ref<Character>> figures;
};

// Walking away, sitting with the back to the room or turning to leave, a figure shows the back of its head:
// no edge of an eye, a lash, a brow, the nose or a pair of glasses peeps past it, at any turn from just past
// profile round to the other side. One case a pose, since each draws the whole cast eighteen times.
class BackViewInPose : public BackViewTest, public testing::WithParamInterface<const char*> {};

TEST_P(BackViewInPose, NoFacePartIsDrawnWhileTheBackIsTurned) {
    const Ref<AnimationClip> clip = Assets::Load<AnimationClip>(std::string("figures/clips:") + GetParam());
    for (const float at : {0.f, clip->Length() / 2}) {
        for (float degrees = 100; degrees <= 260; degrees += 20) {
            Pose(clip, at, degrees);
            const Bitmap seen = Graphics::Capture();
            EXPECT_LE(DifferingPixels(seen, WithoutFaces()), 2) << "at " << at << ", turned " << degrees;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, BackViewInPose,
                         testing::Values("still", "idle", "idle_sway", "run", "walk", "waddle", "carry",
                                         "sit", "lie", "treated", "wash", "work", "serve_right", "serve_left",
                                         "sip", "gesture", "knead", "cheer", "sad"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The face comes back whole as the figure turns round again, and is not lost before its profile.
TEST_F(BackViewTest, TheFaceShowsFromTheFrontAndInProfile) {
    const Ref<AnimationClip> idle = Assets::Load<AnimationClip>("figures/clips:idle");
    for (const float degrees : {180.f, 0.f, 180.f, 45.f, 180.f, 80.f, 180.f, 90.f, -90.f}) {
        Pose(idle, 0, degrees);
        if (degrees != 180) {
            EXPECT_GT(DifferingPixels(Graphics::Capture(), WithoutFaces(false)), 40 * std::ssize(figures))
                << degrees;
        }
    }
}

// A head turns its face in whole or not at all: half turned in, its face would show in patches under patches
// of hair, as long as the figure sat at that angle. Turning back, it keeps its hair until nearer its profile.
TEST_F(BackViewTest, AFaceTurnsInWholeOrNotAtAll) {
    const Ref<AnimationClip> idle = Assets::Load<AnimationClip>("figures/clips:idle");
    std::vector<float> weights;
    for (const float degrees :
         {85.f, 88.f, 90.f, 92.f, 94.f, 96.f, 98.f, 100.f, 98.f, 96.f, 94.f, 92.f, 90.f}) {
        Pose(idle, 0, degrees);
        for (const Ref<Character>& figure : figures) {
            for (const Ref<SkinnedMeshRenderer>& part : figure->FindAllInChildren<SkinnedMeshRenderer>()) {
                const int shape =
                    part->GetMesh() ? part->GetMesh()->BlendShapeIndex(BackView::kShapeName) : -1;
                if (shape >= 0) {
                    const float weight = part->BlendShapeWeight(shape);
                    EXPECT_TRUE(weight == 0 || weight == 100)
                        << figure->Name() << " at " << degrees << ": " << weight;
                    weights.push_back(weight);
                }
            }
        }
    }
    EXPECT_TRUE(std::ranges::count(weights, 100.f) > 0 && std::ranges::count(weights, 0.f) > 0);
}

// Nor does a cheek show at the edge of the back of a head with hair: the hair closes over the face.
TEST_F(BackViewTest, HairCoversTheCheeksWhileTheBackIsTurned) {
    for (const char* pose : {"idle", "walk", "sit"}) {
        const Ref<AnimationClip> clip = Assets::Load<AnimationClip>(std::string("figures/clips:") + pose);
        for (float degrees = 110; degrees <= 250; degrees += 20) {
            Pose(clip, 0, degrees);
            // Where the hair meets the jaw, a pixel of its line may show on a head or two.
            EXPECT_LE(DifferingPixels(Graphics::Capture(), WithoutCheeks()), 40)
                << pose << ", turned " << degrees;
        }
    }
}

// Kessa's golden band goes over the top of her head and under her hair at the temples: seen from behind or
// three-quarters behind, where the hair covers her face, it shows over the crown and not down the side of her
// head, where it read as a band across her face.
TEST_F(BackViewTest, KessasBandStaysOnTheTopOfHerHeadFromBehind) {
    const auto kessa =
        std::ranges::find_if(figures, [](const Ref<Character>& figure) { return figure->Name() == "Kessa"; });
    ASSERT_NE(kessa, figures.end());
    const Ref<AnimationClip> idle = Assets::Load<AnimationClip>("figures/clips:idle");
    for (const float degrees : {120.f, 135.f, 150.f, 210.f, 225.f, 240.f}) {
        Pose(idle, 0, degrees);
        const std::optional<GesturePlacement::Disc> head = GesturePlacement::FaceOnScreen(*(*kessa)->Owner());
        ASSERT_TRUE(head);
        const Bitmap seen = Graphics::Capture();
        // The band's gold, over the lower part of the head and round its sides: where the face is from the
        // front.
        int low = 0;
        for (int y = 0; y < seen.size.y; ++y) {
            for (int x = 0; x < seen.size.x; ++x) {
                const Vector2 at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const Vector2 off = at - head->middle;
                if (std::abs(off.x) > 1.6f * head->radius || off.y > 0.3f * head->radius ||
                    off.y < -head->radius) {
                    continue;
                }
                const Color32 pixel = seen.At(x, y);
                // Gold, lit or shaded: far more red and green than blue.
                low += pixel.r > 170 && pixel.g > 110 && pixel.g < 220 && pixel.b * 3 < pixel.r;
            }
        }
        EXPECT_LE(low, 4) << "turned " << degrees;
    }
}

}  // namespace
