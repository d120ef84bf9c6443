#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace engine {
namespace {

/// The camera sees x from -4 to 4, so each letter of `Row` is one unit.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetWindowSize({160, 80});
        WriteContent("square.svg", R"(<svg width="100" height="100" data-pivot="0 0.5">
                                      <rect width="100" height="100" fill="#FFF"/></svg>)");
        LoadObjects(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
                         "components": {"Camera": {"orthographicSize": 2}}}])");
    }

    static std::string Row() { return ColorRow(Graphics::Capture(), 8); }

    static Ref<SpriteRenderer> AddStrip(float left, float width, float z, Color color) {
        const Ref<SpriteRenderer> strip = SceneObject::Create("Strip")->Add<SpriteRenderer>();
        strip->SetSprite(Assets::Load<Sprite>("square.svg"));
        strip->SetColor(color);
        strip->GetTransform()->SetPosition({left, 0, z});
        strip->GetTransform()->SetLocalScale({width, 1, 1});
        return strip;
    }

    /// A green unit square that faces the camera, from x = 0 to 1.
    static Ref<SkinnedMeshRenderer> AddFigure() {
        const Ref<Mesh> mesh = Assets::Create<Mesh>();
        mesh->positions = {{0, -1, 0}, {0, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        mesh->RecalculateNormals();
        const Ref<SkinnedMeshRenderer> figure = SceneObject::Create("Figure")->Add<SkinnedMeshRenderer>();
        figure->SetMesh(mesh);
        figure->OwnMaterial()->SetColor("_Color", {0, 1, 0});
        return figure;
    }
};

TEST_F(DrawingTest, SpritesGoByOrderThenDepthAndShareADrawCall) {
    AddStrip(-3, 3, 0, {1, 0, 0});
    AddStrip(-2, 4, 1, {0, 0, 1});
    AddStrip(1, 2, 5, {1, 1, 0})->SetSortingOrder(1);
    AddStrip(-4, 8, 0, Color::White())->Owner()->SetLayer(3);
    Camera::Main()->layers = {1};
    EXPECT_EQ(Row(), "krrrbyyk");
    EXPECT_EQ(Graphics::DrawCallCount(), 1);
}

// A dim layer (blue) from order 10: a burst of the floor (yellow, 20) goes under it whatever its order, and
// keeps its place over the floor's own (red); the window (white) and what it holds (green, 30) stay over it.
TEST_F(DrawingTest, UnderACoverOnlyWhatIsPartOfTheCoveringWindowSortsAboveIt) {
    AddStrip(-4, 8, 0, {1, 0, 0})->SetSortingOrder(5);
    AddStrip(-4, 8, 0, {1, 1, 0})->SetSortingOrder(20);
    const Ref<SpriteRenderer> dimmer = AddStrip(-3, 6, 0, {0, 0, 1});
    dimmer->SetSortingOrder(10);
    const Ref<SpriteRenderer> window = AddStrip(-2, 4, 0, Color::White());
    window->SetSortingOrder(11);
    const Ref<SpriteRenderer> held = AddStrip(-1, 1, 0, {0, 1, 0});
    held->SetSortingOrder(30);
    held->GetTransform()->SetParent(window->GetTransform(), Keep::World);
    EXPECT_EQ(Row(), "yyygyyyy");

    Drawable::SetCover(
        DrawingCover{Camera::Main(), false, 10, {dimmer->GetTransform(), window->GetTransform()}});
    EXPECT_EQ(Row(), "ybwgwwby");
    // An answer to the window's own moves stays over it.
    const Ref<SpriteRenderer> answer = AddStrip(2, 1, 0, {0, 1, 0});
    answer->SetSortingOrder(40);
    answer->overCovers = true;
    EXPECT_EQ(Row(), "ybwgwwgy");
    // Covering the overlays only, it leaves the camera's picture alone.
    Drawable::SetCover(DrawingCover{nullptr, true, 10, {window->GetTransform()}});
    EXPECT_EQ(Row(), "yyygyygy");
    Drawable::SetCover(std::nullopt);
}

TEST_F(DrawingTest, AFlattenedFigurePassesBehindOneSpriteAndInFrontOfAnother) {
    AddFigure()->GetTransform()->SetLocalScale({3, 1, 0.005f});
    AddStrip(-1, 2, 1, {1, 0, 0});
    AddStrip(2, 2, -1, {0, 0, 1});
    EXPECT_EQ(Row(), "kkkrggbb");
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsBoneAndItsBlendShape) {
    const Ref<SkinnedMeshRenderer> figure = AddFigure();
    Mesh& mesh = *figure->GetMesh();
    mesh.bones = {{"Arm"}};
    mesh.influences.assign(4, {.weights = {1, 0, 0, 0}});
    mesh.blendShapes = {{"Wide", {{2, {4, 0, 0}}, {3, {4, 0, 0}}}}};
    SceneObject::Create("Arm", figure->GetTransform())->GetTransform()->SetPosition({-3, 0, 0});
    EXPECT_EQ(Row(), "kgkkkkkk");
    figure->SetBlendShapeWeight(0, 50);
    EXPECT_EQ(Row(), "kgggkkkk");
}

TEST_F(DrawingTest, AFigureShowsOnlyItsFrontAlsoWhenMirrored) {
    struct Case {
        Vector3 euler;
        Vector3 scale;
        std::string row;
    };
    const Ref<SkinnedMeshRenderer> figure = AddFigure();
    for (const auto& [euler, scale, row] :
         {Case{{0, 0, 0}, {1, 1, 1}, "kkkkgkkk"}, Case{{0, 180, 0}, {1, 1, 1}, "kkkkkkkk"},
          Case{{0, 0, 0}, {-1, 1, 1}, "kkkgkkkk"}, Case{{0, 180, 0}, {-1, 1, 1}, "kkkkkkkk"},
          Case{{0, 0, 180}, {2, 1, 1}, "kkggkkkk"}}) {
        figure->GetTransform()->SetEuler(euler);
        figure->GetTransform()->SetLocalScale(scale);
        EXPECT_EQ(Row(), row) << "turned " << euler.y << " " << euler.z << ", scaled " << scale.x;
    }
    Camera::Main()->orthographic = false;
    Camera::Main()->fieldOfView = 2 * std::atan(0.2f) * kRadToDeg;
    figure->GetTransform()->SetEuler({0, 0, 0});
    figure->GetTransform()->SetLocalScale({1, 1, 1});
    EXPECT_EQ(Row(), "kkkkgkkk");
}

TEST_F(DrawingTest, AFigurePartThatShowsACornerOfItsTextureShowsItSharp) {
    // An eye shows one cell of its atlas: here a red and a blue half in the first of four by four.
    WriteContent("halves.svg", R"(<svg width="128" height="128"><rect width="128" height="128" fill="#00F"/>
                                   <rect width="16" height="128" fill="#F00"/></svg>)");
    const Ref<SkinnedMeshRenderer> figure = AddFigure();
    Mesh& mesh = *figure->GetMesh();
    mesh.positions = {{-2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {2, -1, 0}};
    mesh.uvs = {{0, 0}, {0, 0.25f}, {0.25f, 0.25f}, {0.25f, 0}};
    mesh.RecalculateBounds();
    figure->OwnMaterial()->SetColor("_Color", Color::White());
    figure->OwnMaterial()->SetTexture("_MainTex", Assets::Load<Texture>("halves.svg"));
    const Bitmap picture = Graphics::Capture();
    constexpr int kMixed = 40;
    int mixed = 0;
    std::string seen;
    for (int x = 0; x < picture.size.x; ++x) {
        const Color32 pixel = picture.At(x, picture.size.y / 2);
        if (pixel.r > kMixed && pixel.b > kMixed) {
            ++mixed;
            seen += Format(" {}:{},{}", x, pixel.r, pixel.b);
        }
    }
    // 80 pixels show 32 texels. Drawn from a texture sized for the whole square, as if it wrapped round it,
    // the cell would be drawn twice its size and the edge between the halves smeared.
    EXPECT_LT(mixed, 2) << seen;
    EXPECT_EQ(ColorRow(picture, 8), "kkrrbbkk");
}

TEST_F(DrawingTest, AnOpaquePictureCoversWhatIsBehindItAsBlendingWould) {
    // Wide enough to have a texture of its own.
    const Ref<Texture> blue = Texture::FromBitmap(Bitmap({800, 400}, {0, 0, 255, 255}));
    const Ref<SpriteRenderer> picture = SceneObject::Create("Picture")->Add<SpriteRenderer>();
    picture->SetSprite(Sprite::Create(blue, {}, {0, 0.5f}, 200));
    picture->GetTransform()->SetPosition({-4, 0, 0});
    AddStrip(-4, 8, 1, {0, 1, 0});
    EXPECT_EQ(Row(), "bbbbgggg");
    picture->SetColor({1, 1, 1, 0.4f});
    EXPECT_EQ(Row(), "gggggggg");

    // One see-through pixel is enough to make a picture blend.
    Bitmap cut({800, 400}, {0, 0, 255, 255});
    for (int y = 0; y < cut.size.y; ++y) {
        std::fill_n(&cut.At(400, y), 400, Color32{});
    }
    picture->SetSprite(Sprite::Create(Texture::FromBitmap(std::move(cut)), {}, {0, 0.5f}, 200));
    picture->SetColor(Color::White());
    EXPECT_EQ(Row(), "bbgggggg");
}

TEST_F(DrawingTest, MaterialCopiesAndPropertyBlocksChangeOneRendererOnly) {
    AddStrip(-4, 1, 0, Color::White());
    AddStrip(-3, 1, 0, Color::White())->OwnMaterial()->SetColor("_Color", {1, 0, 0});
    PropertyBlock block;
    block.SetFloat("_Emission", 1);
    AddStrip(-2, 1, 0, {0, 0, 1})->SetPropertyBlock(block);
    AddStrip(-1, 1, 0, {0, 0, 1});
    AddStrip(-1, 1, -1, {0, 1, 0})->SetSharedMaterial(Assets::Create<Material>(Shading::Additive));
    EXPECT_EQ(Row(), "wrwckkkk");
}

TEST_F(DrawingTest, TheSilhouetteKeywordDrawsOnlyTheShapeInItsTint) {
    WriteContent("blue.svg", R"(<svg width="100" height="100" data-pivot="0 0.5">
                               <rect width="100" height="100" fill="#00F"/></svg>)");
    const Ref<Texture> blue = Assets::Load<Sprite>("blue.svg")->GetTexture();
    for (float left : {-4.f, -3.f}) {
        const Ref<SpriteRenderer> strip = AddStrip(left, 1, 0, Color::White());
        strip->SetSprite(Assets::Load<Sprite>("blue.svg"));
        strip->OwnMaterial()->SetColor("_Color", {1, 1, 0});
        strip->OwnMaterial()->SetKeyword("_SILHOUETTE", left > -4);
    }
    for (float left : {0.f, 2.f}) {
        const Ref<SkinnedMeshRenderer> figure = AddFigure();
        figure->GetTransform()->SetPosition({left, 0, 0});
        figure->OwnMaterial()->SetColor("_Color", Color::White());
        figure->OwnMaterial()->SetTexture("_MainTex", blue);
        figure->OwnMaterial()->SetKeyword("_SILHOUETTE", left > 0);
    }
    // Tinted yellow, blue is black; its silhouette is yellow. The blue figure's silhouette is its white tint.
    EXPECT_EQ(Row(), "kykkbkwk");
}

TEST_F(DrawingTest, ViewportsAndPerspectiveAgreeWithTheirConversions) {
    Camera& camera = *Camera::Main();
    camera.viewport = {0.5f, 0, 0.5f, 1};
    camera.background = {0, 0, 1};
    AddStrip(1, 1, 0, {1, 0, 0});
    EXPECT_EQ(Row(), "kkkkbbbr");
    EXPECT_TRUE(Approximately(camera.ScreenToWorld({150, 40, 10}), {1.5f, 0, 0}));
    camera.orthographic = false;
    camera.fieldOfView = 2 * std::atan(0.2f) * kRadToDeg;
    EXPECT_EQ(Row(), "kkkkbbbr");
    EXPECT_NEAR(camera.WorldToScreen({1.5f, 0, 10}).x, 135, 1e-3);
    // A box's near end shows farther out than its far one: the rectangle takes in every corner, flat.
    const Bounds seen = camera.BoundsOnScreen({{1, 0, 5}, {1.5f, 0, 10}});
    EXPECT_NEAR(seen.min.x, 130, 1e-3);
    EXPECT_NEAR(seen.max.x, 140, 1e-3);
    EXPECT_EQ(seen.min.z, 0);
    EXPECT_EQ(seen.max.z, 0);
}

TEST_F(DrawingTest, ARenderTextureIsReadBackAndSurvivesPngCoding) {
    const Ref<RenderTexture> texture = Assets::Create<RenderTexture>(Vector2Int(32, 16));
    Camera::Main()->target = texture;
    AddStrip(0, 4, 0, {1, 0, 0})->GetTransform()->SetPosition({0, 1, 0});
    const Bitmap picture = Bitmap::Decode(texture->Pixels().EncodePng());
    EXPECT_EQ(ColorRow(picture, 2, 0.75f) + ColorRow(picture, 2, 0.25f), "krkk");
    EXPECT_EQ(Row(), "kkkkkkkk");
}

// A picture's place on the atlas is kept before it is drawn, so it must come out exactly the size asked for,
// also when its proportions leave it a pixel short on one side: its edge is repeated.
TEST_F(DrawingTest, APictureOfASizeBetweenPixelsFillsItsPlace) {
    WriteContent(
        "odd.svg",
        R"(<svg width="240.6" height="100.4"><rect width="240.6" height="100.4" fill="#F00"/></svg>)");
    const Bitmap& pixels = Assets::Load<Texture>("odd.svg")->Pixels();
    ASSERT_EQ(pixels.size, Vector2Int(241, 100));
    for (int y = 0; y < 100; ++y) {
        ASSERT_EQ(pixels.At(240, y), pixels.At(239, y)) << y;
        ASSERT_GT(pixels.At(240, y).a, 0) << y;
    }
}

TEST_F(DrawingTest, ADamagedFileIsOneErrorThatNamesIt) {
    for (std::string file : {"bad.svg", "bad.png", "bad.jpg", "bad.glb"}) {
        WriteContent(file, "<svg not really");
        EXPECT_FALSE(Assets::Load<Asset>(file));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(file)));
    }
}

// What is drawn nowhere shows nothing, but its pictures are drawn on the workers then, and in place for the
// first picture that shows it, which asks for none again.
TEST_F(DrawingTest, DrawingNowhereReadiesThePicturesAndShowsNothing) {
    const Ref<SpriteRenderer> strip = AddStrip(-2, 4, 0, {1, 0, 0});
    strip->Owner()->SetActive(false);
    const auto drawNowhere = [&] {
        Graphics::DrawNowhere(Camera::Main().Get(), [&](Painter& painter) { strip->Draw(painter); });
        return Texture::RastersPending();
    };
    EXPECT_EQ(drawNowhere(), 1u);
    EXPECT_EQ(Row(), "kkkkkkkk");
    EXPECT_EQ(Texture::RastersPending(), 0u);
    EXPECT_EQ(drawNowhere(), 0u);
    strip->Owner()->SetActive(true);
    EXPECT_EQ(Row(), "kkrrrrkk");
    EXPECT_EQ(drawNowhere(), 0u);
}

// A page made ahead takes no room from the newest, however little that holds: pictures go on filling the
// newest, and move to the one made ahead, from its corner, only once that is full. Then the next is made
// ahead.
TEST_F(DrawingTest, APageMadeAheadIsDrawnOnOnlyOnceTheNewestPageIsFull) {
    Graphics::Capture();
    const unsigned newest = AtlasSlot::Reserve({8, 8}).Region().texture;
    ASSERT_TRUE(AtlasSlot::MakePageAhead());
    EXPECT_FALSE(AtlasSlot::MakePageAhead());
    EXPECT_EQ(AtlasSlot::Reserve({8, 8}).Region().texture, newest);
    constexpr Vector2Int kLarge{600, 600};
    std::vector<AtlasSlot> filling;
    do {
        ASSERT_LT(filling.size(), 64u);
        filling.push_back(AtlasSlot::Reserve(kLarge));
    } while (filling.back().Region().texture == newest);
    EXPECT_GT(filling.size(), 4u);
    const TextureRegion next = filling.back().Region();
    EXPECT_EQ(next.origin, next.size / float{kLarge.x});
    EXPECT_EQ(AtlasSlot::Reserve({8, 8}).Region().texture, next.texture);
    EXPECT_TRUE(AtlasSlot::MakePageAhead());
}

}  // namespace
}  // namespace engine
