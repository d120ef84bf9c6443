#include "engine/gui/gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/gui/gui_pass.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr Color kControlGround{0.16f, 0.16f, 0.2f, 0.9f};
constexpr size_t kLongestField = 256;  ///< Bytes.
/// The library measures a font from its highest to its lowest point.
constexpr float kFieldHeightPerEm = 1.36f;

/// A row or column that is being filled.
struct Group {
    Vector2 origin;
    Vector2 size;
    bool isRow = false;
};

struct {
    int frame = -1;
    std::vector<Group> groups;
    std::vector<Vector2> offsets;
    std::vector<Color> tints;
} scopes;

void Begin() {
    GuiPass::Begin();
    if (std::exchange(scopes.frame, ImGui::GetFrameCount()) != ImGui::GetFrameCount()) {
        scopes.groups.assign(1, {});
        scopes.offsets.assign(1, {});
        scopes.tints.assign(1, Color::White());
    }
}

ImVec2 ToLibrary(Vector2 point) {
    return {point.x, point.y};
}

ImU32 Tinted(Color color) {
    color = color * scopes.tints.back();
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

Rect OnScreen(const Rect& area) {
    Begin();
    return {area.x + scopes.offsets.back().x, area.y + scopes.offsets.back().y, area.width, area.height};
}

TextFormat FormatOf(const GuiStyle& style) {
    return {.font = Font::Regular(),
            .fontSize = style.fontSize,
            .alignment = style.alignment,
            .wrap = style.wrap};
}

void AddCaption(const Rect& area, std::string_view text, const GuiStyle& style, Color color, bool reacts) {
    const Rect placed = FlippedOnScreen(OnScreen(area));
    GuiPass::Caption& caption = GuiPass::AddCaption(placed);
    caption.layout.SetText(text, FormatOf(style));
    caption.layout.Place(placed);
    caption.color = color * scopes.tints.back();
    caption.reacts = reacts;
}

/// Makes `area` the place of the library's next item. A control is known by its place and not by its caption,
/// which may change during a press.
class ItemAt {
public:
    explicit ItemAt(const Rect& area) {
        ImGui::SetCursorScreenPos(ToLibrary(OnScreen(area).Min()));
        ImGui::SetNextItemWidth(area.width);
        ImGui::PushID(static_cast<int>(ImHashData(&area, sizeof area)));
    }
    ~ItemAt() { ImGui::PopID(); }
};

bool Press(const Rect& area) {
    const ItemAt item(area);
    return ImGui::InvisibleButton("", ToLibrary(glm::max(area.Size(), 1.f)));
}

Vector2 NextPlace() {
    Begin();
    const Group& group = scopes.groups.back();
    return group.origin + (group.isRow ? Vector2(group.size.x, 0) : Vector2(0, group.size.y));
}

Vector2 CloseGroup() {
    const Vector2 size = scopes.groups.back().size;
    scopes.groups.pop_back();
    return size;
}

}  // namespace

GuiStyle GuiStyle::Button() {
    return {.background = kControlGround, .alignment = TextAnchor::MiddleCenter, .wrap = false};
}

void Gui::Box(const Rect& area, Color color) {
    const Rect placed = OnScreen(area);
    ImGui::GetWindowDrawList()->AddRectFilled(ToLibrary(placed.Min()), ToLibrary(placed.Max()),
                                              Tinted(color));
}

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    Box(area, style.background);
    AddCaption(area, text, style, style.textColor, false);
}

bool Gui::Button(const Rect& area, std::string_view caption, const GuiStyle& style) {
    const bool clicked = Press(area);
    const bool pressed = ImGui::IsItemActive() && ImGui::IsItemHovered();
    Box(area, pressed ? style.pressedBackground : style.background);
    AddCaption(area, caption, style, pressed ? style.pressedTextColor : style.textColor, true);
    return clicked;
}

bool Gui::Toggle(const Rect& area, bool value, std::string_view caption, const GuiStyle& style) {
    value = value != Press(area);
    GuiStyle markStyle = GuiStyle::Button();
    markStyle.fontSize = style.fontSize;
    const float side = std::min(area.height, Measure("✔", style).y);
    const float indent = side * 1.25f;
    Label({area.x, area.y, side, side}, value ? "✔" : "", markStyle);
    AddCaption({area.x + indent, area.y, area.width - indent, area.height}, caption, style, style.textColor,
               true);
    return value;
}

float Gui::Slider(const Rect& area, float value, float left, float right) {
    Press(area);
    const float thumb = std::min(area.height, area.width / 4);
    const float travel = area.width - thumb;
    if (ImGui::IsItemActive()) {
        const float start = OnScreen(area).x + thumb / 2;
        value = Lerp(left, right, InverseLerp(start, start + travel, ImGui::GetMousePos().x));
    }
    Box(area, kControlGround);
    Box({area.x + travel * InverseLerp(left, right, value), area.y, thumb, area.height}, Color::White());
    return value;
}

std::string Gui::TextField(const Rect& area, const std::string& name, std::string text, bool focused,
                           const GuiStyle& style) {
    Box(area, style.background);
    const ItemAt item(area);
    const std::string label = "##" + name;
    if (focused && ImGui::GetActiveID() == 0) {
        ImGui::SetKeyboardFocusHere();
    }
    // The library edits a copy of its own, which does not follow a text that the caller has changed.
    if (ImGuiInputTextState* edited = ImGui::GetInputTextState(ImGui::GetID(label.c_str()));
        edited && ImGui::GetActiveID() == edited->ID && edited->TextAIsValid && text != edited->TextA.Data) {
        ImGui::ClearActiveID();
    }
    ImGui::SetWindowFontScale(std::max(style.fontSize, 1.f) * kFieldHeightPerEm / GuiPass::kFieldFontHeight);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {4, std::max(0.f, area.height - ImGui::GetFontSize()) / 2});
    ImGui::PushStyleColor(ImGuiCol_FrameBg, 0u);
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(style.textColor));
    text.resize(std::max(text.size(), kLongestField));
    ImGui::InputText(label.c_str(), text.data(), text.size() + 1);
    text.resize(std::strlen(text.c_str()));
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    return text;
}

Vector2 Gui::Measure(std::string_view text, const GuiStyle& style, float width) {
    static auto* layout = new TextLayout;
    layout->SetText(text, FormatOf(style));
    return layout->Measure(width);
}

Rect Gui::Reserve(Vector2 size) {
    const Vector2 place = NextPlace();
    Group& group = scopes.groups.back();
    group.size = glm::max(group.size, place + size - group.origin);
    return {place.x, place.y, size.x, size.y};
}

Gui::Row::Row() {
    scopes.groups.push_back({.origin = NextPlace(), .isRow = true});
}

Gui::Row::~Row() {
    Reserve(CloseGroup());
}

Gui::Column::Column() {
    scopes.groups.push_back({.origin = NextPlace()});
}

Gui::Column::~Column() {
    Reserve(CloseGroup());
}

Gui::ScrollView::ScrollView(Vector2 size, Vector2& position, float barThickness) {
    const Rect area = OnScreen(Reserve(size));
    ImGui::SetCursorScreenPos(ToLibrary(area.Min()));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, barThickness);
    ImGui::BeginChild(ImGui::GetID(&position), ToLibrary(glm::max(size, 1.f)), false,
                      ImGuiWindowFlags_HorizontalScrollbar);
    position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    scopes.offsets.push_back(area.Min() - position);
    scopes.groups.emplace_back();
}

Gui::ScrollView::~ScrollView() {
    ImGui::SetCursorPos({});
    ImGui::Dummy(ToLibrary(CloseGroup()));
    ImGui::EndChild();
    ImGui::PopStyleVar();
    scopes.offsets.pop_back();
}

Gui::Offset::Offset(Vector2 pixels) {
    Begin();
    scopes.offsets.push_back(scopes.offsets.back() + pixels);
}

Gui::Offset::~Offset() {
    scopes.offsets.pop_back();
}

Gui::Tint::Tint(Color color) {
    Begin();
    scopes.tints.push_back(scopes.tints.back() * color);
}

Gui::Tint::~Tint() {
    scopes.tints.pop_back();
}

std::vector<Gui::Widget> Gui::Widgets() {
    std::vector<Widget> widgets;
    for (const GuiPass::Caption* caption : GuiPass::Captions()) {
        if (caption->visible.width > 0 && caption->visible.height > 0 && !caption->layout.Codes().empty()) {
            widgets.push_back(
                {EncodeUtf8(caption->layout.Codes()), caption->visible.Center(), caption->reacts});
        }
    }
    return widgets;
}

}  // namespace engine
