/*
 * Holds the window, display and pacing settings in one static record that the accessors read and
 * write. Apart from `SetWindowSize` and `SetDisplay`, the setters store what they are given
 * unchecked; `Size` derives the drawing size anew at each call, so it follows later changes of the
 * window or the render height.
 */
#include "engine/render/screen.h"

namespace engine {
namespace {

struct {
    Vector2Int window{1280, 720};
    Vector2Int display{1920, 1080};
    int refreshRate = 60;
    int renderHeight = 0;
    int targetFrameRate = 60;
    int verticalSync = 0;
    int antiAliasing = 0;
    bool fullScreen = false;
} screen;

}  // namespace

Vector2Int Screen::Size() {
    // The picture is never scaled up: a height at or above the window's gives the window's size.
    if (screen.renderHeight <= 0 || screen.renderHeight >= screen.window.y) {
        return screen.window;
    }
    // A 1280 by 720 window with a render height of 480 gives 853.33, so 853 columns.
    const double width = static_cast<double>(screen.window.x) * screen.renderHeight / screen.window.y;
    return {std::max(1, RoundToInt(width)), screen.renderHeight};
}

Vector2Int Screen::WindowSize() {
    return screen.window;
}

Vector2Int Screen::DisplaySize() {
    return screen.display;
}

int Screen::RefreshRate() {
    return screen.refreshRate;
}

void Screen::SetRenderHeight(int height) {
    screen.renderHeight = height;
}

bool Screen::IsFullScreen() {
    return screen.fullScreen;
}

void Screen::SetFullScreen(bool value) {
    screen.fullScreen = value;
}

int Screen::TargetFrameRate() {
    return screen.targetFrameRate;
}

void Screen::SetTargetFrameRate(int rate) {
    screen.targetFrameRate = rate;
}

int Screen::VerticalSync() {
    return screen.verticalSync;
}

void Screen::SetVerticalSync(int count) {
    screen.verticalSync = count;
}

int Screen::AntiAliasing() {
    return screen.antiAliasing;
}

void Screen::SetAntiAliasing(int samples) {
    screen.antiAliasing = samples;
}

void Screen::SetWindowSize(Vector2Int size) {
    // At least one pixel each way, which also keeps `Size` from dividing by zero.
    screen.window = glm::max(size, 1);
}

void Screen::SetDisplay(Vector2Int size, int refreshRate) {
    screen.display = size;
    screen.refreshRate = refreshRate > 0 ? refreshRate : 60;
}

}  // namespace engine
