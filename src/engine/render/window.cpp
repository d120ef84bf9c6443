/*
 * Keeps the one SDL window with its OpenGL context, and paces the frames. `Open` makes a visible
 * window and `EnsureDevice` a hidden one, both through `CreateWindow`, which sets `window`. `Run`
 * uses that pointer unchecked, so a window must exist first. Drawing happens inside `Frame::Run`,
 * through a system registered here that does nothing until `isVisible` is set.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/window_events.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vector2Int kSmallestWindow{480, 270};
constexpr int kMinimizedSleepMs = 100;

SDL_Window* window = nullptr;
bool isVisible = false;

void Require(bool done, std::string_view what) {
    if (!done) {
        throw std::runtime_error(Format("{} ({})", what, SDL_GetError()));
    }
}

/// A software rasteriser allocates and frees megabytes for each picture. Handing them back to the system
/// every time can cost more than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Up to 64 MB of free memory stays at the top of the heap. Blocks under 32 MB come from the
    // heap as well, because one mapped by itself goes back to the system as soon as it is freed.
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
#endif
}

void CreateWindow(const std::string& title, Vector2Int size, Uint32 flags) {
    KeepFreedMemory();
    // SDL reads these attributes when the window and context are made, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* created = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           size.x, size.y, flags | SDL_WINDOW_OPENGL);
    Require(created && SDL_GL_CreateContext(created), "OpenGL ES 3 is not available on this machine");
    // Set only once the context exists: after a failure it keeps its old value.
    window = created;
}

void ApplySettings() {
    static bool fullScreen = false;
    static int sync = -1;
    if (std::exchange(fullScreen, Screen::IsFullScreen()) != fullScreen) {
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (std::exchange(sync, Screen::VerticalSync()) != sync) {
        // A sync of 2 still asks the driver for every refresh. The lower rate comes from
        // `FramePeriod`.
        SDL_GL_SetSwapInterval(sync > 0 ? 1 : 0);
    }
    Device::KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

/// Also with vertical sync, which not every driver honours.
Clock::duration FramePeriod() {
    // With sync the rate is 2% above the display's, so that the sleep ends just before the swap
    // would: at 60 Hz it is 61.2 frames a second for a sync of 1, and 30.6 for 2. Without sync the
    // target rate counts, or the display's if none is set.
    const double rate = Screen::VerticalSync() > 0 ? 1.02 * Screen::RefreshRate() / Screen::VerticalSync()
                        : Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate()
                                                        : Screen::RefreshRate();
    // A shorter frame would count for more than it took, and the game would run fast.
    const double seconds = std::max<double>(1 / rate, Time::kShortestFrame);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

const bool added = Frame::AddSystem(Phase::Draw, 0, [] {
    if (isVisible) {
        Graphics::DrawToWindow();
        SDL_GL_SwapWindow(window);
    }
});

}  // namespace

void Window::Open(const std::string& title, Vector2Int size) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "There is no display to open a window on");
    // SDL falls back to these when there is no display, and nobody would see the game.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Someone who names a driver in the environment wants it, so it is then accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("There is no display to open a window on");
    }
    CreateWindow(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0) {
        Screen::SetDisplay({mode.w, mode.h}, mode.refresh_rate);
    }
    // Comes last, so that `IsOpen` stays false if any step above throws.
    isVisible = true;
}

bool Window::IsOpen() {
    return isVisible;
}

void Window::EnsureDevice() {
    if (!window) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn interrupt and terminate signals into quit events, which are
        // seen only where events are polled.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "Cannot draw off screen");
        CreateWindow("", {16, 16}, SDL_WINDOW_HIDDEN);
    }
}

void Window::Run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    // Events are pumped before the first frame too, so the window's size is known by then.
    // `continue` also passes through the pump, which is how a restored window is noticed.
    for (PumpWindowEvents(*window); !Frame::IsQuitRequested(); PumpWindowEvents(*window)) {
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) {
            SDL_Delay(kMinimizedSleepMs);
            continue;
        }
        const Clock::time_point now = Clock::now();
        Frame::Run(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        ApplySettings();
        if (const std::string notice = Preferences::TakeNotice(); !notice.empty()) {
            Tell(notice);
        }
        // With a period of 16 ms and the last frame due at 100, one that ends at 110 sleeps until
        // 116. One that ends at 130 starts the count anew from there, so lost time is not made up
        // by a burst of frames.
        due = std::max(due + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::Resize(Vector2Int size) {
    if (!isVisible) {
        Screen::SetWindowSize(size);
    } else if (!Screen::IsFullScreen()) {
        // On a high-density display the desktop counts in larger units.
        Vector2Int units;
        SDL_GetWindowSize(window, &units.x, &units.y);
        // With 800 units showing 1600 pixels, a wish for 1200 pixels becomes 600 units.
        // Multiplying first keeps the integer division from dropping the ratio.
        units = units * size / Screen::WindowSize();
        SDL_SetWindowSize(window, units.x, units.y);
    }
}

void Window::Tell(const std::string& message) {
    if (isVisible) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(window), message.c_str(), window);
    }
}

}  // namespace engine
