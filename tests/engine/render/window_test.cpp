/*
 * Opens a real window on a virtual X display and clicks in it with xdotool, to check that a click
 * reaches the button drawn under it. The test starts the display, opens the window, loads three
 * buttons and starts ClickAround, then hands control to Window::Run. From there the routine sends
 * a command, waits until its effect shows in clicks or in the screen size, and at the end asks the
 * loop to quit.
 */
#include "engine/render/window.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/selectable.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

// Opening a window makes the desktop's message bus library allocate one block that it never frees.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace engine {
namespace {

class WindowTest : public EngineTest {
protected:
    /// Starts an X server that ends with this process.
    static void StartDisplay() {
        const std::string number = StartVirtualDisplay("1280x800").name;
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        // Must be set before the window is opened, as SDL reads both variables when it starts its
        // video.
        setenv("DISPLAY", number.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    Routine Send(std::string command, std::function<bool()> hasArrived) {
        EXPECT_EQ(std::system(("xdotool search --sync --name '^Test$' " + command).c_str()), 0);
        const double deadline = Time::RealSinceStart() + 30;
        // After 30 seconds the wait ends without a failure of its own, so the routine still
        // reaches its quit request and the comparison of the clicks fails instead of the test
        // hanging.
        co_await Until([&] { return hasArrived() || Time::RealSinceStart() > deadline; });
    }

    Routine ClickAround() {
        co_await NextFrame();
        co_await Send("mousemove --window %1 100 300 click 1", [&] { return clicks.size() == 1; });
        co_await Send("mousemove --window %1 600 300 click 1", [&] { return clicks.size() == 2; });
        // Both the window's size and a smaller picture change what lies under that spot.
        Screen::SetRenderHeight(240);
        // The picture keeps the window's proportions: 1260 * 240 / 720 = 420.
        co_await Send("windowsize %1 1260 720", [] { return Screen::Size() == Vector2Int(420, 240); });
        // The window's y runs down from the top. In 640 by 360 this spot was in the lower right
        // quarter; in 1260 by 720 it is left of 630 and above 360, so it falls on Top.
        co_await Send("mousemove --window %1 600 300 click 1", [&] { return clicks.size() == 3; });
        Frame::RequestQuit();
    }

    std::vector<std::string> clicks;
};

TEST_F(WindowTest, ARealClickPressesTheButtonUnderItAlsoAfterAResize) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Window::Open("Test", {640, 360});
    LoadObjects(
        R"([{"rect": "fill", "components": {"Canvas": {}, "HitTester": {}, "UiDispatcher": {}}, "children": [
        {"name": "Left", "rect": {"anchor": [0, 0, 0.5, 0.5]}, "components": {"Image": {}, "Button": {}}},
        {"name": "Right", "rect": {"anchor": [0.5, 0, 1, 0.5]}, "components": {"Image": {}, "Button": {}}},
        {"name": "Top", "rect": {"anchor": [0, 0.5, 0.5, 1]}, "components": {"Image": {}, "Button": {}}}]}])");
    for (const Ref<Button>& button : FindAllOfType<Button>()) {
        button->onClick.AddListener([=, this] { clicks.push_back(button->Name()); });
    }
    Named<Button>("Top")->StartRoutine(ClickAround());
    Window::Run();
    EXPECT_THAT(clicks, testing::ElementsAre("Left", "Right", "Top"));
}

}  // namespace
}  // namespace engine
