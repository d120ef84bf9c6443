/*
 * Starts half-second tweens on sprites, materials, cameras, images and canvas groups, runs a full
 * second and compares the final values exactly, so a tween must end on its target and not merely
 * near it. The scrambled text is checked directly, without a scene.
 */
#include "engine/tween/look_tweens.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LookTweensTest = EngineTest;

TEST_F(LookTweensTest, ColoursMaterialsAndCamerasReachTheirValues) {
    const auto object = SceneObject::Create("Lamp");
    const auto sprite = object->Add<SpriteRenderer>();
    const auto camera = object->Add<Camera>();
    const Ref<Material> material = sprite->OwnMaterial();
    TweenColor(sprite, {1, 0, 0, 1}, 0.5f);
    TweenAlpha(sprite, 0.25f, 0.5f);
    TweenMaterialFloat(material, "_Emission", 2, 0.5f);
    TweenMaterialColor(material, "_Color", Color::Black(), 0.5f);
    TweenOrthographicSize(camera, 3, 0.5f);
    // This kill goes by transform and must not reach tweens started on the sprite, the material or
    // the camera.
    KillTweens(sprite->GetTransform());
    RunSeconds(1);
    // The alpha tween started last, so its 0.25 replaces the 1 that the colour tween writes.
    EXPECT_EQ(sprite->GetColor(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(material->GetFloat("_Emission"), 2);
    EXPECT_EQ(material->GetColor("_Color"), Color::Black());
    EXPECT_EQ(camera->orthographicSize, 3);
}

TEST_F(LookTweensTest, ImagesAndGroupsFadeAndFill) {
    const auto object = SceneObject::CreateRect("Gauge");
    const auto image = object->Add<Image>();
    const auto group = object->Add<CanvasGroup>();
    TweenAlpha(image, 0.5f, 0.5f);
    TweenFill(image, 0.75f, 0.5f);
    TweenAlpha(group, 0.25f, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(image->GetColor().a, 0.5f);
    EXPECT_EQ(image->FillAmount(), 0.75f);
    EXPECT_EQ(group->Alpha(), 0.25f);
}

TEST(Scrambled, RevealsWholeCharactersAndHidesTheRestBehindLetters) {
    EXPECT_THAT(Scrambled("ÉTÉ DORÉ", 0), testing::MatchesRegex("[a-z]{3} [a-z]{4}"));
    // Counts characters and not bytes: 0.375 of 8 is 3, the whole first word, though its accented
    // letters take two bytes each in UTF-8.
    EXPECT_THAT(Scrambled("ÉTÉ DORÉ", 0.375f), testing::MatchesRegex("ÉTÉ [a-z]{4}"));
    EXPECT_EQ(Scrambled("ÉTÉ DORÉ", 1.1f), "ÉTÉ DORÉ");
}

}  // namespace
}  // namespace engine
