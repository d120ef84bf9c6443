/*
 * Builds figures from the shipped builders and checks their parts, their names and the pictures
 * drawn of them. Builder gives a private copy of a builder over the bare guest template, Place
 * puts down a finished figure, and PartOf finds a renderer in either by its name. Looks that
 * cannot be read from fields, such as moods or the first frame of a new guest, are compared by
 * counting pixels between two captures. Other tests cover highlights, faces, clothes and the
 * copying of poses.
 */
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/assembly/character_builder.h"
#include "game/characters/assembly/customizable_character.h"
#include "game/characters/assembly/skeleton_position_copier.h"
#include "game/characters/character.h"
#include "game/guidance/materials/head_group.h"
#include "game/guidance/materials/multiple_instanced_material_control.h"
#include "support/engine_test.h"

namespace {

using testing::EndsWith;

/// Calls its errand from its first update, as the door brings a guest in when the schedule calls one.
class Errand : public Component {
public:
    std::function<void()> errand;

protected:
    void OnUpdate() override {
        // Emptied before it is called, the errand runs once, however many updates follow.
        if (errand) {
            std::exchange(errand, nullptr)();
        }
    }
};

class FigureAssemblyTest : public EngineTest {
protected:
    FigureAssemblyTest() {
        // Fixes the size of the captures, on which the pixel counts in the tests depend.
        Screen::SetWindowSize({1280, 720});
        LoadObjects(R"([{"name": "Camera", "position": [0, 0, -14],
                         "components": {"Camera": {"orthographicSize": 6, "background": "#E3C9A0"}}}])");
    }

    /// A shipped builder over the bare figure, which needs no level.
    static Ref<CharacterBuilder> Builder(const std::string& name) {
        // The copy keeps the changed base template, and the lists that a test clears, out of the
        // loaded asset, which later calls copy again.
        const Ref<CharacterBuilder> builder =
            Assets::Copy(Assets::Load<CharacterBuilder>("figures/builders:" + name));
        builder->baseTemplate = Assets::Load<SceneObject>("templates/figures/guest");
        return builder;
    }

    static Ref<Character> Place(const std::string& name, Vector3 position = {}) {
        return Instantiate(Assets::Load<Character>("templates/figures/" + name), position, Quaternion());
    }

    static Ref<FacialExpression> Face(const std::string& name) {
        return Assets::Load<FacialExpression>("figures/faces:" + name);
    }

    // Gives the first renderer of that name anywhere under the figure, or an empty reference if
    // there is none.
    static Ref<MeshRenderer> PartOf(const Ref<Character>& figure, std::string_view name) {
        for (const Ref<MeshRenderer>& part : figure->FindAllInChildren<MeshRenderer>()) {
            if (part->Name() == name) {
                return part;
            }
        }
        return {};
    }

    // Compares the green channel alone and counts a pixel when it differs by more than 40: 100
    // against 141 counts, 100 against 140 does not. Both pictures must have the same size, as the
    // loop follows the first.
    static int DifferingPixels(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            count += std::abs(a.pixels[i].g - b.pixels[i].g) > 40;
        }
        return count;
    }
};

TEST_F(FigureAssemblyTest, NoGuestSharesAPartWithTheOneBefore) {
    for (const char* name : {"women", "men"}) {
        const Ref<CharacterBuilder> builder = Builder(name);
        Ref<Character> before = builder->Build({}, true, true);
        for (int i = 0; i < 12; ++i) {
            // Each guest is compared with the one just before it, so a part may return after one
            // guest in between.
            const Ref<Character> guest = builder->Build({}, true, true);
            for (const char* part : {"Body", "Hair", "Head"}) {
                EXPECT_NE(PartOf(guest, part)->GetMesh(), PartOf(before, part)->GetMesh()) << guest->Name();
            }
            EXPECT_NE(PartOf(guest, "Body")->GetPropertyBlock().GetColor("_SkinColor"),
                      PartOf(before, "Body")->GetPropertyBlock().GetColor("_SkinColor"));
            // The built head must take the place of the one the figure came with, not join it.
            EXPECT_EQ(guest->FindAllInChildren<HeadGroup>().size(), 1u);
            before = guest;
        }
    }
}

// A man and a woman never share a head, a face, a haircut or clothes, so that no two of them look alike.
TEST_F(FigureAssemblyTest, MenAndWomenHaveNoPartInCommon) {
    // Collects the asset paths of a builder's meshes and of its body and head textures. Paths can
    // be compared between two builders, whatever objects they hold.
    auto looks = [](const std::string& name) {
        const Ref<CharacterBuilder> builder = Builder(name);
        std::set<std::string> looks;
        auto addTextures = [&](const CharacterAssemblage& part) {
            for (const CharacterAssemblage::TexturesSet& set : part.textureSets) {
                looks.insert(set.texture->AssetPath());
            }
        };
        for (const Ref<CharacterAssemblage_Body>& body : builder->bodies) {
            looks.insert(body->mesh->AssetPath());
            addTextures(*body);
        }
        for (const Ref<CharacterAssemblage_SkinnedMesh>& hair : builder->hairCuts) {
            looks.insert(hair->mesh->AssetPath());
        }
        for (const Ref<CharacterAssemblage_HeadGroup>& head : builder->heads) {
            const Ref<Transform> skull = head->headGroup->GetTransform()->FindChild("Head");
            looks.insert(skull->Find<SkinnedMeshRenderer>()->GetMesh()->AssetPath());
            addTextures(*head);
        }
        return looks;
    };
    const std::set<std::string> women = looks("women");
    const std::set<std::string> men = looks("men");
    std::vector<std::string> shared;
    // set_intersection needs both ranges sorted, which a std::set is by nature.
    std::ranges::set_intersection(women, men, std::back_inserter(shared));
    EXPECT_THAT(shared, testing::IsEmpty());
    // Two empty sets would share nothing either, so each side must also have a fair number of
    // looks.
    EXPECT_GE(women.size(), 12u);
    EXPECT_GE(men.size(), 12u);
}

TEST_F(FigureAssemblyTest, ABuildFollowsItsIndices) {
    CharacterBuilder::BuildParameters parameters{{1, 2}, {0, 1}, {0, 3}, {1, 0}, 0, 14};
    // Head 1, which the parameters choose, loses its balloon anchor before the build, and the
    // guest must still get one at a height of 0.75. This counts on both copies of the builder
    // referring to the same head group.
    DestroyNow(Builder("men")->heads[1]->headGroup->GetTransform()->FindChild("BalloonAnchor")->Owner());
    const Ref<Character> guest = Builder("men")->Build(parameters, {2, 1, 0}, false);
    // The name spells out the choice: {1, 2} comes back as B1.2, {0, 1} as h0.1, {0, 3} as C0.3,
    // {1, 0} as H1.0 and 14 as E14.
    EXPECT_EQ(guest->Name(), "Guest_h0.1H1.0B1.2C0.3E14V0");
    const PropertyBlock& eye = PartOf(guest, "EyeRight")->GetPropertyBlock();
    EXPECT_FLOAT_EQ(eye.GetFloat("_UOffset"), 0.5f);
    EXPECT_FLOAT_EQ(eye.GetFloat("_VOffset"), 0.25f);
    EXPECT_EQ(guest->balloonAnchor->LocalPosition(), Vector3(0, 0.75f, 0));

    // The new head follows the neck, and the clips open its eyes after a blink.
    guest->headSkinnedMeshRenderer->SetBlendShapeWeight(FacialExpression::blinkLeftIndex, 100);
    RunFrames(2);
    EXPECT_NEAR(guest->headSkinnedMeshRenderer->GetTransform()->Position().y, 2.2, 0.05);
    EXPECT_EQ(guest->headSkinnedMeshRenderer->BlendShapeWeight(FacialExpression::blinkLeftIndex), 0);
}

// A guest made during the frame's updates is drawn in that frame before any of its parts has had an update.
TEST_F(FigureAssemblyTest, AGuestLooksTheSameInTheFirstFrameThatShowsIt) {
    const Ref<CharacterBuilder> builder = Builder("men");
    Ref<Character> guest;
    // The guest is built inside another object's update, so the frame already under way is the
    // first to draw it.
    SceneObject::Create("Door")->Add<Errand>()->errand = [&] { guest = builder->Build({}, true, true); };
    RunFrames();
    ASSERT_TRUE(guest);
    const Ref<Transform> head = guest->FindInChildren<HeadGroup>()->GetTransform();
    const Ref<Transform> neck = TransformExtensions::FindRecursive(guest->GetTransform(), "Neck");
    EXPECT_LT(Length(head->Position() - neck->Position()), 1e-4f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.9999 allows a turn of about 1.6 degrees.
    EXPECT_GT(Dot(head->Rotation(), neck->Rotation()), 0.9999f);

    const Bitmap first = Graphics::Capture();
    RunFrames();
    // By the second frame the parts have had their updates. A head or haircut that only then found
    // its place would change far more than 20 pixels.
    EXPECT_LT(DifferingPixels(first, Graphics::Capture()), 20);
}

TEST_F(FigureAssemblyTest, ARebuilderDressesItsOwnFigureAndAHighlightKeepsTheClothes) {
    LoadObjects(
        R"([{"template": "templates/figures/guest", "name": "Aunt", "components": {"CharacterRebuilder": {
        "builder": "figures/builders:women",
        "parameters": {"bodyIndices": {"main": 1, "sub": 2}, "addMaterialController": true}}}}])");
    // The rebuilder sits on a figure that already exists and must dress that one, not put a second
    // beside it.
    ASSERT_EQ(FindAllOfType<Character>().size(), 1u);
    const Ref<Character> aunt = Named<Character>("Aunt");
    aunt->Find<MultipleInstancedMaterialControl>()->FadeInEmission(0.5f, 0);
    const PropertyBlock& body = PartOf(aunt, "Body")->GetPropertyBlock();
    EXPECT_EQ(body.GetFloat("_Emission"), 0.5f);
    // The emission is written into the same property block that holds the dress chosen by indices
    // 1 and 2. Filling the block afresh for the highlight would lose the dress.
    EXPECT_THAT(body.GetTexture("_MainTex")->AssetPath(), EndsWith("dress_dots.svg"));
}

TEST_F(FigureAssemblyTest, AHighlightReachesTheNewHead) {
    const Ref<Character> guest = Builder("men")->Build({}, true, true);
    // With 0 as the second argument the emission reaches 0.5 at once, so no frame has to run
    // before the check.
    guest->Find<MultipleInstancedMaterialControl>()->FadeInEmission(0.5f, 0);
    EXPECT_EQ(PartOf(guest, "Head")->GetPropertyBlock().GetFloat("_Emission"), 0.5f);
}

TEST_F(FigureAssemblyTest, MissingPartsAreReportedAndTheRestIsBuilt) {
    const Ref<CharacterBuilder> builder = Builder("women");
    builder->hairCuts.clear();
    builder->headMaterial = nullptr;
    const Ref<Character> guest = builder->Build({}, true, false);
    EXPECT_TRUE(TakeError("hairCuts"));
    EXPECT_TRUE(TakeError("headMaterial"));
    // Even without a head material the new head is built, and the character refers to it rather
    // than to the one it replaced.
    EXPECT_EQ(guest->headSkinnedMeshRenderer, PartOf(guest, "Head").As<SkinnedMeshRenderer>());
}

TEST_F(FigureAssemblyTest, FiveMoodsCanBeToldApartAtPlayingSize) {
    const Ref<SkinnedMeshRenderer> head = Builder("women")->Build({}, true, false)->headSkinnedMeshRenderer;
    RunFrames();
    std::map<std::string, Bitmap> seen;
    for (const char* mood : {"very_angry", "angry", "neutral", "happy", "very_happy"}) {
        // No frame runs between the captures, so the face is all that changes. Each mood is
        // compared with those already seen, which makes ten pairs for the five.
        Face(mood)->ApplyToSkinnedMesh(head);
        const Bitmap picture = Graphics::Capture();
        for (const auto& [other, otherPicture] : seen) {
            EXPECT_GT(DifferingPixels(picture, otherPicture), 60) << mood << " and " << other;
        }
        seen[mood] = picture;
    }
}

TEST_F(FigureAssemblyTest, FacesBlendAndAreReadBackFromCompatibleHeadsOnly) {
    using Settings = FacialExpression::Settings;
    const Ref<SkinnedMeshRenderer> head = Place("guest")->headSkinnedMeshRenderer;
    // Half-way between the two faces, the sad brow stands at 50 and the tears at 0.5, and reading
    // the head back gives the same settings as blending them directly.
    FacialExpression::BlendExpressionsOnSkinnedMesh(Face("happy"), Face("upset"), 0.5f, head);
    EXPECT_EQ(head->BlendShapeWeight(head->GetMesh()->BlendShapeIndex("BrowSadLeft")), 50);
    EXPECT_EQ(head->SharedMaterial()->GetFloat("_Tears"), 0.5f);
    EXPECT_EQ(Settings::GetSettingsFromSkinnedMesh(head)->ToString(),
              Settings::Lerp(*Face("happy")->settings, *Face("upset")->settings, 0.5f)->ToString());
    // An empty first side is accepted, and a factor of 7 goes no further than the second face: the
    // tears come to 1.
    EXPECT_EQ(Settings::Lerp({}, *Face("upset")->settings, 7)->materialTears, 1);

    // A mesh cut down to 28 shapes no longer fits the expressions. Applying one leaves the tears
    // at the 0.5 of the blend above, and reading back gives null.
    head->GetMesh()->blendShapes.resize(28);
    Face("upset")->ApplyToSkinnedMesh(head);
    EXPECT_EQ(head->SharedMaterial()->GetFloat("_Tears"), 0.5f);
    EXPECT_EQ(Settings::GetSettingsFromSkinnedMesh(head), nullptr);
}

TEST_F(FigureAssemblyTest, KessaChangesClothes) {
    const Ref<Character> kessa = Place("kessa");
    const Ref<CustomizableCharacter> wardrobe = kessa->Find<CustomizableCharacter>();
    // An index out of range and an unknown name both leave the coat on; the name is also logged.
    wardrobe->SetOutfit(99);
    wardrobe->SetOutfit("Dress");
    EXPECT_TRUE(Logged("Outfit \"Dress\" has not been found in list outfits and cannot be assigned."));
    EXPECT_EQ(PartOf(kessa, "Body")->SharedMaterial()->Name(), "kessa_coat");
    wardrobe->SetShoes("boots");
    EXPECT_EQ(PartOf(kessa, "Shoes")->GetMesh()->Name(), "shoes_boots");
    wardrobe->SetHat("sun");
    EXPECT_TRUE(PartOf(kessa, "Hat")->IsEnabled());
    EXPECT_GT(wardrobe->hatTransform()->LocalPosition().y, 0.5);
    // An index of -1 takes the hat off by disabling its renderer.
    wardrobe->SetHat(-1);
    EXPECT_FALSE(PartOf(kessa, "Hat")->IsEnabled());

    // The guest gets its wardrobe component in code, with no outfits or hats set up, and the
    // outline must still switch off.
    const Ref<Character> hatless = Place("guest");
    hatless->Owner()->Add<CustomizableCharacter>()->ShowOutline(false);
    EXPECT_EQ(PartOf(hatless, "Body")->SharedMaterial()->GetFloat("_OutlineWidth"), 0);
}

TEST_F(FigureAssemblyTest, APoseIsCopiedBetweenEqualSkeletonsOnly) {
    auto skeletonOf = [](const Ref<Character>& figure) {
        return figure->characterTransform->FindChild("Skeleton");
    };
    const Ref<Character> source = Place("guest");
    const Ref<Character> twin = Place("guest");
    source->leftHand->SetLocalEuler({30, 0, 0});
    EXPECT_TRUE(SkeletonPositionCopier::Copy(skeletonOf(twin), skeletonOf(source)));
    // The angle is compared with a tolerance because it may not come back from the rotation as
    // exactly 30.
    EXPECT_NEAR(twin->leftHand->LocalEuler().x, 30, 0.01);
    // Kessa's skeleton has a different number of children under its neck, so the copy is refused,
    // and the error names the bone on each side where the two part.
    EXPECT_FALSE(SkeletonPositionCopier::Copy(skeletonOf(Place("kessa")), skeletonOf(source)));
    EXPECT_TRUE(TakeError("child counts differ Neck and Neck"));
}

}  // namespace
