/*
 * Collects log lines through a listener and draws them over the top 60 percent of the screen while
 * shown. Lines can arrive on other threads, so the queue is touched only under the lock, while the
 * drawing itself runs without it. Collecting goes on while the window is closed, so opening it
 * again also shows what was logged meanwhile.
 */
#include "framework/services/debug/log_viewer.h"

#include "engine/gui/gui.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "framework/services/debug/cheat_function.h"

namespace {

constexpr size_t kMostEntries = 100;
constexpr float kMargin = 16;
constexpr Vector2 kButtonSize{140, 36};
constexpr Color kGround{0.12f, 0.18f, 0.29f, 0.96f};

Color ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return {1, 0.45f, 0.5f};
        case LogLevel::Warning:
            return {0.95f, 0.71f, 0.24f};
        default:
            return Color::White();
    }
}

}  // namespace

void LogViewer::Describe(Type<LogViewer>& type) {
    AddCheat(type, CheatCategory::Global, "ShowDebugConsole", &ShowDebugConsole);
}
REGISTER_TYPE(LogViewer);

void LogViewer::ShowDebugConsole() {
    Ref<LogViewer> viewer = FindOfType<LogViewer>();
    if (!viewer) {
        viewer = SceneObject::Create("LogViewer")->Add<LogViewer>();
    }
    viewer->isShown = true;
}

void LogViewer::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    // The callback keeps a bare `this`, so the listener must not outlive the component; OnDestroy
    // resets it.
    listener.emplace([this](LogLevel level, std::string_view text) { Add(level, text); });
}

void LogViewer::Add(LogLevel level, std::string_view text) {
    const std::lock_guard guard(lock);
    entries.push_front({level, std::string(text)});
    // Cuts from the back, where the oldest lines are: 101 entries become 100. The minimum keeps a
    // shorter queue at its length instead of padding it with blank entries.
    entries.resize(std::min(entries.size(), kMostEntries));
}

void LogViewer::OnDebugGui() {
    if (!isShown) {
        return;
    }
    const Vector2 size = Vector2(Screen::Size()) * Vector2(1, 0.6f);
    Gui::Box({0, 0, size.x, size.y}, kGround);
    if (Gui::Button({size.x - kButtonSize.x - kMargin, kMargin, kButtonSize.x, kButtonSize.y}, "Close Log")) {
        isShown = false;
    }
    // Three margins: left of the list, between list and button, and right of the button. A width
    // of 1280 leaves 1280 - 140 - 48 = 1092.
    const Vector2 inner(size.x - kButtonSize.x - 3 * kMargin, size.y - 2 * kMargin);
    const Gui::Offset offset({kMargin, kMargin});
    const Gui::ScrollView view(inner, scrollPosition);
    DrawLines(inner.x - kMargin);
}

void LogViewer::DrawLines(float width) {
    // A copy, because drawing may log.
    std::unique_lock guard(lock);
    const std::deque<Entry> shown = entries;
    guard.unlock();
    for (const Entry& entry : shown) {
        const GuiStyle style{.textColor = ColorOf(entry.level)};
        Gui::Label(Gui::Reserve({width, Gui::Measure(entry.text, style, width).y}), entry.text, style);
    }
}
