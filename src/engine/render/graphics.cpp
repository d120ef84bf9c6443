#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/debug_lines.h"
#include "engine/render/camera.h"
#include "engine/render/framebuffer.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// Overlays are flat, but their objects may be turned or have a z.
constexpr float kOverlayDepth = 1e5f;

struct Sorted {
    auto Key() const { return std::tuple(order, -distance, drawable->Serial()); }

    int order;
    float distance;
    Drawable* drawable;
};

struct GraphicsState {
    Painter painter;
    std::vector<Sorted> sorted;
    std::unique_ptr<Framebuffer> offScreen;
    std::string deviceName;
    int drawCalls = 0;
};

GraphicsState& State() {
    static auto* state = new GraphicsState;
    return *state;
}

void BeginPicture() {
    Window::EnsureDevice();
    if (State().deviceName.empty()) {
        State().deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    }
    AtlasSlot::MakeRoom();
    State().drawCalls = 0;
}

Framebuffer& OffScreen() {
    std::unique_ptr<Framebuffer>& target = State().offScreen;
    if (!target || target->Size() != Screen::Size() || target->Samples() != Screen::AntiAliasing()) {
        target = std::make_unique<Framebuffer>(Screen::Size(), Screen::AntiAliasing());
    }
    return *target;
}

void Clear(const Rect& area, GLbitfield buffers, Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void ClearFor(const Camera& camera) {
    if (camera.clearing != Camera::Clearing::Nothing) {
        const GLbitfield color = camera.clearing == Camera::Clearing::Color ? GL_COLOR_BUFFER_BIT : 0;
        Clear(camera.PixelRect(), color | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
              camera.target ? camera.background : camera.background.WithAlpha(1));
    }
}

int OrderOf(const Drawable& drawable, const Camera* camera) {
    if (!camera || !drawable.SortsByDepth()) {
        return drawable.SortingOrder();
    }
    const double forDepth = std::trunc(camera->ordersPerDepth * drawable.GetTransform()->Position().z);
    return TruncateToInt(drawable.SortingOrder() - forDepth);
}

void SortFor(const Camera* camera) {
    const Vector3 forward = camera ? camera->GetTransform()->Forward() : Vector3();
    std::vector<Sorted>& sorted = State().sorted;
    sorted.clear();
    for (const Ref<Drawable>& drawable : Drawable::All()) {
        if (drawable->IsDrawnBy(camera)) {
            const float distance = Dot(drawable->GetTransform()->Position(), forward);
            sorted.push_back(
                {OrderOf(*drawable, camera), std::isnan(distance) ? 0 : distance, drawable.Get()});
        }
    }
    std::ranges::sort(sorted, {}, &Sorted::Key);
}

void DrawDebugLines(Painter& painter) {
    const Vector3 forward = painter.GetCamera()->GetTransform()->Forward();
    for (const DebugLines::Line& line : DebugLines::Current()) {
        const float pixel = 1 / painter.PixelsPerUnit(Compose(line.from, {}, Vector3(1)));
        const Vector3 side = Normalized(Cross(line.to - line.from, forward)) * pixel;
        painter.DrawQuad({line.from - side, line.from + side, line.to + side, line.to - side},
                         AtlasSlot::White(), Premultiplied(line.color));
    }
}

}  // namespace

void Graphics::DrawPass(Camera* camera) {
    Painter& painter = State().painter;
    if (camera) {
        ClearFor(*camera);
        painter.Begin(camera, camera->ViewProjection(), camera->PixelRect());
    } else {
        const Vector2 size = Screen::Size();
        painter.Begin({}, glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kOverlayDepth, kOverlayDepth),
                      {0, 0, size.x, size.y});
    }
    SortFor(camera);
    for (const Sorted& entry : State().sorted) {
        Guarded(entry.drawable, "Drawing", [&] { entry.drawable->Draw(painter); });
    }
    if (camera && Camera::Main() == camera) {
        DrawDebugLines(painter);
    }
    State().drawCalls += painter.Finish();
}

void Graphics::DrawTextures(const RenderTexture* only) {
    for (size_t i = 0; i < Camera::All().size(); ++i) {
        Camera& camera = *Camera::All()[i];
        if (camera.target && (!only || camera.target == only)) {
            camera.target->Target().Bind();
            DrawPass(&camera);
        }
    }
}

void Graphics::DrawScreen() {
    // For what no camera covers.
    Clear(Rect::FromCorners({}, Screen::Size()),
          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, Color::Black());
    for (size_t i = 0; i < Camera::All().size(); ++i) {
        if (Camera& camera = *Camera::All()[i]; !camera.target) {
            DrawPass(&camera);
        }
    }
    DrawPass(nullptr);
}

void Graphics::DrawInto(RenderTexture& texture) {
    BeginPicture();
    DrawTextures(&texture);
}

void Graphics::DrawOffScreen() {
    BeginPicture();
    DrawTextures(nullptr);
    OffScreen().Bind();
    DrawScreen();
    glFinish();
}

Bitmap Graphics::Capture() {
    DrawOffScreen();
    return OffScreen().Read();
}

void Graphics::DrawToWindow() {
    BeginPicture();
    DrawTextures(nullptr);
    if (Screen::Size() == Screen::WindowSize() && Screen::AntiAliasing() <= 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        DrawScreen();
    } else {
        OffScreen().Bind();
        DrawScreen();
        OffScreen().CopyToWindow(Screen::WindowSize());
    }
}

int Graphics::DrawCallCount() {
    return State().drawCalls;
}

std::string Graphics::DeviceName() {
    return State().deviceName;
}

}  // namespace engine
