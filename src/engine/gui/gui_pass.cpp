/*
 * Runs the debug GUI pass on Dear ImGui and draws the result with the engine's painter. RunPass,
 * registered as a layout system, opens the pass; the first Begin within it creates the context and
 * the overlay if needed, feeds the input and starts the library's frame, which RunPass then ends
 * and renders. GuiOverlay walks the resulting draw lists, drawing triangles with the font's
 * texture and captions through their text layouts. PassState ties these together: its hasBegun
 * tells both RunPass and the overlay whether there is a frame to finish or to draw.
 */
#include "engine/gui/gui_pass.h"

#include <imgui.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

// The one window covers the screen and only holds the controls: without NoBackground it would
// paint over the scene, and NoMove and NoScrollWithMouse keep drags and the wheel from shifting
// its contents.
constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
// Apart from Shift and Control, the only keys that reach the library. SetUpLibrary stores the
// engine's number of each in KeyMap and PassInput sets KeysDown under the same number, so both
// loops must go over this one table.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},      {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},    {ImGuiKey_A, Key::A},
};

/// Draws the last pass over all the overlays.
class GuiOverlay : public Drawable {
public:
    // False for every actual camera, so the GUI is not repeated in each camera's picture.
    bool IsDrawnBy(const Camera* camera) const override { return !camera; }
    void Draw(Painter& painter) override;

private:
    void DrawTriangles(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const;

    AtlasSlot font;
};

struct PassState {
    bool isRunning = false;
    // Set by the first Begin of a pass and cleared when the next pass starts, so in between it
    // says whether the library's draw data is that of the latest pass.
    bool hasBegun = false;
    /// Kept from pass to pass, so that an unchanged caption is not laid out again.
    std::deque<GuiPass::Caption> pool;
    // This pass's captions in the order they were added, pointing into the pool. A deque keeps
    // such pointers valid while it grows at its end; a vector would not.
    std::vector<const GuiPass::Caption*> captions;
    Ref<GuiOverlay> overlay;
};

// Allocated once and never freed, so no destructor runs at exit, when things that the overlay or
// the layouts depend on may already be gone.
PassState& State() {
    static auto* state = new PassState;
    return *state;
}

Rect ClipOf(const ImVec2& min, const ImVec2& max) {
    return FlippedOnScreen(Rect::FromCorners({min.x, min.y}, {max.x, max.y}));
}

/// Upside down, so that the library's texture coordinates hold as they are.
Bitmap FontBitmap() {
    unsigned char* pixels = nullptr;
    Vector2Int size;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
    Bitmap bitmap(size, {255, 255, 255, 0});
    for (Color32& pixel : bitmap.pixels) {
        pixel.a = *pixels++;
    }
    return bitmap;
}

void GuiOverlay::Draw(Painter& painter) {
    // After a pass without a Begin the library would still hand out an earlier frame's data, and
    // before the very first Begin there is no context to ask.
    const ImDrawData* data = State().hasBegun ? ImGui::GetDrawData() : nullptr;
    if (!data) {
        return;
    }
    if (!font.IsValid()) {
        font = AtlasSlot(FontBitmap());
    }
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            painter.SetScissor(ClipOf({clip.x, clip.y}, {clip.z, clip.w}));
            // AddCaption passes its caption as the user data of a callback command. Null means
            // ordinary triangles.
            if (const auto* caption = static_cast<const GuiPass::Caption*>(command.UserCallbackData)) {
                caption->layout.Draw(painter, Matrix4(), caption->color, *FontMaterial::Default());
            } else {
                DrawTriangles(painter, *list, command);
            }
        }
    }
    // Otherwise the last command's clip would stay on the painter and cut whatever is drawn next.
    painter.SetScissor({});
}

void GuiOverlay::DrawTriangles(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const {
    constexpr uint32_t kTriangle[] = {0, 1, 2};
    const Brush brush{font.Region().texture};
    const auto height = static_cast<float>(Screen::Height());
    const ImDrawIdx* index = list.IdxBuffer.Data + command.IdxOffset;
    // ElemCount counts indices, so 12 of them make 4 triangles. Each triangle gets three vertices
    // of its own, even where the library's list shares them.
    for (unsigned triangle = 0; triangle < command.ElemCount / 3; ++triangle) {
        for (Vertex& vertex : painter.Add(brush, 3, kTriangle)) {
            const ImDrawVert& point = list.VtxBuffer[*index++];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(point.col);
            vertex = {{point.pos.x, height - point.pos.y, 0},
                      font.Region().Map({point.uv.x, point.uv.y}),
                      Premultiplied({color.x, color.y, color.z, color.w})};
        }
    }
}

void SetUpLibrary() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps the library from reading or writing a settings file.
    io.IniFilename = nullptr;
    if (const Typeface* typeface = Font::Regular()->TypefaceFor('A', false)) {
        io.Fonts->AddFontFromFileTTF(typeface->File().c_str(), GuiPass::kFieldFontHeight);
    }
    io.Fonts->Build();
    for (const auto& [libraryKey, key] : kEditingKeys) {
        io.KeyMap[libraryKey] = static_cast<int>(key);
    }
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = style.ItemSpacing = {};
    style.WindowBorderSize = style.ScrollbarRounding = 0;
    style.Colors[ImGuiCol_ScrollbarBg] = {0, 0, 0, 1};
    for (const ImGuiCol thumb :
         {ImGuiCol_ScrollbarGrab, ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ScrollbarGrabActive}) {
        style.Colors[thumb] = {1, 1, 1, 1};
    }
}

void PassInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Vector2 screen = Screen::Size();
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = Time::UnscaledDelta();
    // The engine's y points up and the library's down: on a screen 1080 high, a pointer at y 1000
    // becomes 80.
    io.MousePos = {Input::PointerPosition().x, screen.y - Input::PointerPosition().y};
    // A press that began before the GUI was there is none of its business.
    io.MouseDown[0] = Input::WentDown() || (io.MouseDown[0] && Input::IsHeld());
    io.MouseWheel = Input::Wheel().y;
    io.KeyShift = Input::IsHeld(Key::Shift);
    io.KeyCtrl = Input::IsHeld(Key::Control);
    for (const auto& [libraryKey, key] : kEditingKeys) {
        io.KeysDown[static_cast<int>(key)] = Input::IsHeld(key);
    }
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void AddOverlay() {
    const Ref<SceneObject> object = SceneObject::Create("Debug GUI");
    Scenes::KeepAcrossLoads(object);
    State().overlay = object->Add<GuiOverlay>();
    State().overlay->SetSortingOrder(INT_MAX);
}

void RunPass() {
    PassState& state = State();
    // Cleared even if nothing gets drawn, so that Captions is empty after such a pass. The pool
    // stays as it is.
    state.captions.clear();
    state.hasBegun = false;
    state.isRunning = true;
    Frame::RunDebugGui();
    state.isRunning = false;
    // End and Render answer the library calls made by the first Begin. If nobody called it there
    // is no open frame, and the library does not allow closing one.
    if (state.hasBegun) {
        ImGui::End();
        ImGui::Render();
    }
}

/// Before the canvases are laid out, which a control's command may have changed.
const bool added = Frame::AddSystem(Phase::Layout, -100, RunPass);

}  // namespace

void GuiPass::Begin() {
    if (!State().isRunning) {
        throw std::logic_error("The debug GUI can only be used in OnDebugGui");
    }
    // Only the first call of a pass gets further, so there is one NewFrame and one window however
    // many controls are drawn.
    if (std::exchange(State().hasBegun, true)) {
        return;
    }
    if (!ImGui::GetCurrentContext()) {
        SetUpLibrary();
    }
    if (!State().overlay) {
        AddOverlay();
    }
    PassInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr, kBareWindow);
}

// The nth caption of a pass gets the nth slot of the pool: with 3 captions so far, pool[3] is used
// again if it exists and added if not. A reused slot still has its former layout, color and
// reacts; only visible is written here, so the caller must set the rest.
GuiPass::Caption& GuiPass::AddCaption(const Rect& area) {
    PassState& state = State();
    if (state.captions.size() == state.pool.size()) {
        state.pool.emplace_back();
    }
    Caption& caption = state.pool[state.captions.size()];
    state.captions.push_back(&caption);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const Rect clip = ClipOf(list.GetClipRectMin(), list.GetClipRectMax());
    caption.visible = Rect::FromCorners(glm::max(clip.Min(), area.Min()), glm::min(clip.Max(), area.Max()));
    // The callback does nothing, since GuiOverlay::Draw reads just the pointer, but it must not be
    // null: the library drops commands with neither elements nor a callback. The command also
    // splits the list, which keeps the caption between what was drawn before it and what comes
    // after.
    list.AddCallback([](const ImDrawList*, const ImDrawCmd*) {}, &caption);
    return caption;
}

std::span<const GuiPass::Caption* const> GuiPass::Captions() {
    return State().captions;
}

// Its own inverse, so it serves both directions. On a screen 1080 high, y 100 with height 50 gives
// 1080 - 150 = 930, and 930 gives 1080 - 980 = 100 again.
Rect FlippedOnScreen(const Rect& area) {
    return {area.x, static_cast<float>(Screen::Height()) - area.Max().y, area.width, area.height};
}

}  // namespace engine
