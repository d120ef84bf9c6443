/*
 * Makes a picture in two stages: each pass is gathered into a Painter, then the painters are
 * finished on the device in the same order. Passes into render textures come first, then the
 * screen's cameras, then the overlays. BeginPicture must run before any gathering, since it resets
 * the pass count in the shared GraphicsState. The number of texture passes, returned by
 * GatherTextures, later tells SubmitScreen where to begin. Between frames, PrepareAhead draws an
 * empty triangle in each way of drawing, one way a call.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <deque>

#include "engine/core/debug_lines.h"
#include "engine/render/camera.h"
#include "engine/render/framebuffer.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// Overlays are flat, but their objects may be turned or have a z.
constexpr float kOverlayDepth = 1e5f;

struct Sorted {
    const Drawable::Place& Key() const { return place; }

    Drawable::Place place;
    // Not owned; the list is rebuilt for each pass.
    Drawable* drawable;
};

// The ways in which the painter draws: into the screen's target or a render texture, from a page of the
// atlas, whose sides are powers of two, or from a texture whose sides are not, which the device tells apart;
// with each program, blended or not, within a mask or not; and the two ways of drawing a mask.
constexpr std::array kPrograms = {Program::Plain, Program::Silhouette, Program::Hole, Program::Blur,
                                  Program::Figure};
constexpr int kWaysInOrOutOfMask = 2 * 2;
// Five programs by four, and two for masks, make 22; two kinds of texture make 44 and two targets
// 88.
constexpr int kWaysPerTexture = static_cast<int>(kPrograms.size()) * kWaysInOrOutOfMask + 2;
constexpr int kWaysPerTarget = kWaysPerTexture * 2;
constexpr int kWays = kWaysPerTarget * 2;

/// What the ways are readied with, while some are still to be.
struct WaysToPrepare {
    Framebuffer renderTexture{Vector2Int(4), 0};
    DeviceTexture uneven{Vector2Int(3)};
};

struct GraphicsState {
    /// One for each pass of the picture, in the order drawn; kept from picture to picture, with their room.
    std::deque<Painter> painters;
    // How many of `painters` belong to the current picture. Those beyond are left from a larger
    // one, so loops stop here and not at the size of the deque.
    size_t passes = 0;
    int waysPrepared = 0;
    std::unique_ptr<WaysToPrepare> preparing;
    std::vector<Sorted> sorted;
    std::unique_ptr<Framebuffer> offScreen;
    // Also the sign that a picture has been begun: PrepareAhead waits until it is set.
    std::string deviceName;
    int drawCalls = 0;
};

GraphicsState& State() {
    // Never destroyed, so its framebuffers are not deleted while the program exits, when the
    // device's context may be gone.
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
    State().passes = 0;
}

/// Straight into the window, with no picture off screen to copy there.
bool DrawsDirectly() {
    return Screen::Size() == Screen::WindowSize() && Screen::AntiAliasing() <= 1;
}

// A change of the screen's size or anti-aliasing replaces the buffer, so don't keep the reference
// across one.
Framebuffer& OffScreen() {
    std::unique_ptr<Framebuffer>& target = State().offScreen;
    if (!target || target->Size() != Screen::Size() || target->Samples() != Screen::AntiAliasing()) {
        target = std::make_unique<Framebuffer>(Screen::Size(), Screen::AntiAliasing());
    }
    return *target;
}

void Clear(const Rect& area, GLbitfield buffers, Color color) {
    // glClear ignores the viewport, so the scissor confines it to the camera's rectangle. The test
    // stays on afterwards.
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
    // Targets hold premultiplied colours, so the clear colour is multiplied by its alpha as well.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void ClearFor(const Camera& camera) {
    if (camera.clearing != Camera::Clearing::Nothing) {
        // Depth and stencil are cleared in both cases. On the screen the background counts as
        // opaque, while a texture keeps the background's own alpha.
        const GLbitfield color = camera.clearing == Camera::Clearing::Color ? GL_COLOR_BUFFER_BIT : 0;
        Clear(camera.PixelRect(), color | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
              camera.target ? camera.background : camera.background.WithAlpha(1));
    }
}

void SortFor(const Camera* camera) {
    std::vector<Sorted>& sorted = State().sorted;
    sorted.clear();
    for (const Ref<Drawable>& drawable : Drawable::All()) {
        if (drawable->IsDrawnBy(camera)) {
            sorted.push_back({drawable->PlaceIn(camera), drawable.Get()});
        }
    }
    // The sort is not stable: drawables whose places compare equal may come out in any order.
    std::ranges::sort(sorted, {}, &Sorted::Key);
}

void DrawDebugLines(Painter& painter) {
    const Vector3 forward = painter.GetCamera()->GetTransform()->Forward();
    for (const DebugLines::Line& line : DebugLines::Current()) {
        // The world's size of one pixel at the line's start. The quad reaches that far to either
        // side, so it is two pixels wide there.
        const float pixel = 1 / painter.PixelsPerUnit(Compose(line.from, {}, Vector3(1)));
        const Vector3 side = Normalized(Cross(line.to - line.from, forward)) * pixel;
        painter.DrawQuad({line.from - side, line.from + side, line.to + side, line.to - side},
                         AtlasSlot::White(), Premultiplied(line.color));
    }
}

}  // namespace

bool Graphics::PrepareAhead() {
    GraphicsState& state = State();
    if (!Window::IsOpen() || state.deviceName.empty()) {
        return false;
    }
    if (state.waysPrepared == kWays) {
        AtlasSlot::MakePageAhead();
        return true;
    }
    if (!state.preparing) {
        state.preparing = std::make_unique<WaysToPrepare>();
    }
    // One way a call: the 88th call that gets here readies the last way but still returns false,
    // and the next returns true.
    PrepareWay(state.waysPrepared++);
    if (state.waysPrepared == kWays) {
        state.preparing.reset();
    }
    return false;
}

void Graphics::DrawNowhere(Camera* camera, const std::function<void(Painter&)>& draw) {
    // Pictures are put on the device.
    Window::EnsureDevice();
    // This painter is not among the state's and is never finished, so its batches vanish with it
    // and the current picture's passes stay as they are.
    Painter painter;
    BeginPass(painter, camera);
    draw(painter);
}

// Takes the number apart from the largest factor down. Way 50 is 1 × 44 + 6: a render texture, a
// page of the atlas, and kind 6, which is 1 × 4 + 2, so Silhouette, opaque, outside a mask. Kinds
// 20 and 21 raise and lower the mask. `preparing` must be there.
void Graphics::PrepareWay(int way) {
    WaysToPrepare& with = *State().preparing;
    if (way / kWaysPerTarget == 0) {
        // The same choice as in DrawToWindow, so that the way is readied for the target that
        // frames will use.
        DrawsDirectly() ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : OffScreen().Bind();
    } else {
        with.renderTexture.Bind();
    }
    Brush brush;
    brush.texture =
        way % kWaysPerTarget / kWaysPerTexture == 0 ? AtlasSlot::White().texture : with.uneven.name;
    const int kind = way % kWaysPerTexture;
    const int inOrOut = kind % kWaysInOrOutOfMask;
    const int maskDepth = inOrOut % 2;
    Painter::Stencil stencil = Painter::Stencil::Test;
    if (kind / kWaysInOrOutOfMask < static_cast<int>(kPrograms.size())) {
        brush.program = kPrograms.at(kind / kWaysInOrOutOfMask);
        brush.opaque = inOrOut / 2 == 1;
    } else {
        stencil = maskDepth == 0 ? Painter::Stencil::Raise : Painter::Stencil::Lower;
    }
    if (brush.program == Program::Figure) {
        brush.secondTexture = brush.texture;
    }
    // A triangle with its three corners in one place, which takes the device's preparation and no pixel.
    Painter painter;
    painter.Begin({}, Matrix4(1), {0, 0, 1, 1});
    painter.vertices.assign(3, Vertex{});
    painter.indices = {0, 1, 2};
    painter.batches.push_back({brush, stencil, maskDepth, 0, painter.indices.size(), {}});
    painter.Finish();
}

void Graphics::GatherPass(Camera* camera) {
    GraphicsState& state = State();
    // The deque grows only when a picture has more passes than any before; adding to it leaves
    // references to the other painters valid.
    if (state.passes == state.painters.size()) {
        state.painters.emplace_back();
    }
    Painter& painter = state.painters[state.passes++];
    BeginPass(painter, camera);
    SortFor(camera);
    for (const Sorted& entry : State().sorted) {
        Guarded(entry.drawable, "Drawing", [&] { entry.drawable->Draw(painter); });
    }
    // Last, so that the lines follow all the sorted drawables. The overlays' pass has no camera,
    // which DrawDebugLines needs.
    if (camera && Camera::Main() == camera) {
        DrawDebugLines(painter);
    }
}

void Graphics::BeginPass(Painter& painter, Camera* camera) {
    if (camera) {
        painter.Begin(camera, camera->ViewProjection(), camera->PixelRect());
    } else {
        const Vector2 size = Screen::Size();
        // One unit is a pixel, with the origin at the bottom left: on a screen of 800 by 600,
        // (400, 300) falls in the middle.
        painter.Begin({}, glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kOverlayDepth, kOverlayDepth),
                      {0, 0, size.x, size.y});
    }
}

size_t Graphics::GatherTextures(const RenderTexture* only) {
    // Goes by index and asks for the list at each step, so no iterator is left dangling if drawing
    // changes the cameras.
    for (size_t i = 0; i < Camera::All().size(); ++i) {
        Camera& camera = *Camera::All()[i];
        if (camera.target && (!only || camera.target == only)) {
            GatherPass(&camera);
        }
    }
    return State().passes;
}

void Graphics::GatherScreen() {
    for (size_t i = 0; i < Camera::All().size(); ++i) {
        if (Camera& camera = *Camera::All()[i]; !camera.target) {
            GatherPass(&camera);
        }
    }
    // Last, so that the overlays are drawn over what the cameras show.
    GatherPass(nullptr);
}

void Graphics::SubmitTextures(size_t passes, size_t pictures) {
    Texture::FinishRasters(pictures);
    for (size_t i = 0; i < passes; ++i) {
        Painter& painter = State().painters[i];
        // Each of these passes has a camera with a target, since GatherTextures takes no others.
        painter.GetCamera()->target->Target().Bind();
        ClearFor(*painter.GetCamera());
        State().drawCalls += painter.Finish();
    }
    if (passes > 0) {
        // The device draws them while the workers finish the screen's pictures.
        glFlush();
    }
}

void Graphics::SubmitScreen(size_t firstPass) {
    Texture::FinishRasters();
    // For what no camera covers.
    Clear(Rect::FromCorners({}, Screen::Size()),
          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, Color::Black());
    for (size_t i = firstPass; i < State().passes; ++i) {
        Painter& painter = State().painters[i];
        // Each camera clears just before its own draws, so it can leave or cover what earlier ones
        // drew. The overlays clear nothing.
        if (painter.GetCamera()) {
            ClearFor(*painter.GetCamera());
        }
        State().drawCalls += painter.Finish();
    }
}

void Graphics::DrawInto(RenderTexture& texture) {
    // This counts as a picture of its own: it discards the passes gathered before and starts the
    // draw call count again.
    BeginPicture();
    SubmitTextures(GatherTextures(&texture), Texture::RastersPending());
}

void Graphics::DrawOffScreen() {
    BeginPicture();
    const size_t textures = GatherTextures(nullptr);
    // Counted between the two gatherings, so that the textures need not wait for pictures that
    // only the screen asks for.
    const size_t texturePictures = Texture::RastersPending();
    GatherScreen();
    SubmitTextures(textures, texturePictures);
    // After SubmitTextures, which binds the render textures' own targets.
    OffScreen().Bind();
    SubmitScreen(textures);
    glFinish();
}

Bitmap Graphics::Capture() {
    DrawOffScreen();
    return OffScreen().Read();
}

void Graphics::DrawToWindow() {
    BeginPicture();
    const size_t textures = GatherTextures(nullptr);
    const size_t texturePictures = Texture::RastersPending();
    GatherScreen();
    SubmitTextures(textures, texturePictures);
    if (DrawsDirectly()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        SubmitScreen(textures);
    } else {
        OffScreen().Bind();
        SubmitScreen(textures);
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
