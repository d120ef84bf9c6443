#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/services/buttons/setup_render_texture.h"
#include "framework/services/windows/popup_manager.h"
#include "game/frontend/results/result_screen_popup.h"
#include "support/scored_shift.h"

namespace {

/// The result screen of a shift whose hero is the shipped Kessa, over a floor that shows her as a day does.
class Portrait : public ScoredShift {
protected:
    Portrait() {
        LoadObjects(R"([
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -14],
             "components": {"Camera": {"orthographicSize": 6, "nearPlane": -20, "farPlane": 60}}},
            {"name": "Spawner", "components": {"HeroSpawner": {"characterTemplate": "@templates/figures/kessa"}}}])");
        // Windows stand in front of the floor's camera, at the game's scale, as the main frame has them.
        const Ref<Canvas> windows = Named<Canvas>("MainCanvas");
        windows->mode = Canvas::Mode::Camera;
        windows->camera = Named<Camera>("Main Camera");
        windows->planeDistance = 1;
        windows->Owner()->Add<CanvasScaler>();
    }

    void Show(Vector2Int screen) {
        Screen::SetWindowSize(screen);
        score->currentScore = 350;
        PopupManager::PopWindow(Assets::Load<ResultScreenPopup>("templates/results/end_of_customer_level"))
            ->Initialize();
        RunSeconds(1);
    }

    /// Where the portrait is on the screen, in pixels from the bottom left.
    static Rect OnScreen() {
        const Ref<RectTransform> image = Named<SetupRenderTexture>("Portrait")->ImageTransform();
        const Ref<Canvas> canvas = Canvas::Of(*image);
        return Rect::FromCorners(canvas->WorldToScreen(image->ToWorld({image->LocalRect().Min(), 0})),
                                 canvas->WorldToScreen(image->ToWorld({image->LocalRect().Max(), 0})));
    }

    /// The share of the figure's outer edge in the portrait that is drawn in ink, or next to it.
    static float InkedEdge() {
        const Bitmap with = Graphics::Capture();
        const Ref<SceneObject> figure = FindObject("EndOfShiftCharacter", Search::All);
        figure->SetActive(false);
        const Bitmap without = Graphics::Capture();
        figure->SetActive(true);
        const Rect area = OnScreen();
        const Vector2Int low(RoundToInt(area.x) + 3, RoundToInt(area.y) + 3);
        const Vector2Int size(RoundToInt(area.width) - 6, RoundToInt(area.height) - 6);
        auto shows = [&](Vector2Int at) {
            const Color32 a = with.At(at.x, at.y);
            const Color32 b = without.At(at.x, at.y);
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
        };
        auto inked = [&](Vector2Int at) {
            const Color32 pixel = with.At(at.x, at.y);
            return std::abs(pixel.r - 0x2B) < 40 && std::abs(pixel.g - 0x23) < 40 &&
                   std::abs(pixel.b - 0x30) < 40;
        };
        // What the figure leaves of the picture, reached from its frame: a face the colour of the sky behind
        // it is not its edge.
        std::vector<bool> outside(size_t(size.x) * size.y);
        auto index = [&](Vector2Int at) { return size_t(at.y - low.y) * size.x + (at.x - low.x); };
        auto within = [&](Vector2Int at) {
            return at.x >= low.x && at.y >= low.y && at.x < low.x + size.x && at.y < low.y + size.y;
        };
        std::vector<Vector2Int> open;
        for (int x = 0; x < size.x; ++x) {
            open.insert(open.end(), {low + Vector2Int(x, 0), low + Vector2Int(x, size.y - 1)});
        }
        constexpr Vector2Int kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        while (!open.empty()) {
            const Vector2Int at = open.back();
            open.pop_back();
            if (!within(at) || outside[index(at)] || shows(at)) {
                continue;
            }
            outside[index(at)] = true;
            for (const Vector2Int& step : kSteps) {
                open.push_back(at + step);
            }
        }
        int edge = 0;
        int inkedEdge = 0;
        for (int y = low.y + 1; y < low.y + size.y - 1; ++y) {
            for (int x = low.x + 1; x < low.x + size.x - 1; ++x) {
                const Vector2Int at(x, y);
                if (!shows(at) || std::ranges::none_of(
                                      kSteps, [&](Vector2Int step) { return outside[index(at + step)]; })) {
                    continue;
                }
                ++edge;
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy) {
                    for (int dx = -2; dx <= 2 && !near; ++dx) {
                        near = inked(at + Vector2Int(dx, dy));
                    }
                }
                inkedEdge += near;
            }
        }
        EXPECT_GT(edge, 200) << "the figure is not in the portrait";
        return edge > 0 ? static_cast<float>(inkedEdge) / static_cast<float>(edge) : 0;
    }
};

// She is drawn with the ink line round her that every figure has on the floor, at every size of screen.
TEST_F(Portrait, KessaIsOutlinedAsOnTheFloor) {
    Show({1280, 720});
    for (const Vector2Int& screen : {Vector2Int(1280, 720), Vector2Int(960, 720), Vector2Int(1680, 720)}) {
        Screen::SetWindowSize(screen);
        RunFrames(2);
        EXPECT_GT(InkedEdge(), 0.9f) << screen.x << "x" << screen.y;
    }
}

// The picture has two texels for each pixel that shows it, so that it is shrunk evenly, whatever the screen,
// also after the window has changed its size under it.
TEST_F(Portrait, ItIsDrawnAtTheScreensOwnDetail) {
    Show({1280, 720});
    auto texelsPerPixel = [] {
        const Ref<RenderTexture>& picture = Named<SetupRenderTexture>("Portrait")->GetRenderTexture();
        return Vector2(picture->Size()) / OnScreen().Size();
    };
    EXPECT_NEAR(texelsPerPixel().y, 2, 0.02f);
    Screen::SetWindowSize({2560, 1440});
    RunFrames(2);
    EXPECT_NEAR(texelsPerPixel().x, 2, 0.02f);
    EXPECT_NEAR(texelsPerPixel().y, 2, 0.02f);
}

}  // namespace
