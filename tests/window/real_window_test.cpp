// A player's first minutes in a real window, as CI can check them. The game is started through ./play on a
// virtual X display with a fresh data folder, and driven by real clicks through xdotool: a tap past the
// splash into the first shift; one guest seated, served a coffee and checked out at the desk, which must show
// in the score; the pause menu opened with its button and closed with its first one; the window made
// narrower, which must bring the narrow game bar; and the window closed as a window manager closes it. The
// process must then exit with status 0, having logged no error, with its saves whole in the folder given.
//
// The test learns where to click, and what each moment looks like, from playtest at the same window size: the
// places come from its `list`, the looks from its `shot`s. The real game runs in real time with a random
// seed, so the test never sleeps for a step: it waits until a part of the window is drawn as in the moment
// that the step needs, or, where figures move, looks more like that moment than like the one before.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/core/format.h"
#include "engine/device/preferences_file.h"
#include "engine/render/bitmap.h"
#include "support/virtual_display.h"

namespace {

using engine::Bitmap;
using engine::Format;
using engine::StartVirtualDisplay;
using engine::Vector2Int;
using engine::VirtualDisplay;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr Vector2Int kWideSize{1280, 720};
constexpr Vector2Int kNarrowSize{960, 720};
/// Real seconds that any one moment may take to come, even on a loaded machine.
constexpr double kPatience = 60;
/// Real seconds after which a player taps again what did not react.
constexpr double kSecondTap = 15;
/// The least difference between two moments that a part of the window must show to tell them apart.
constexpr double kDistinct = 8;
/// The most that a still part of the window may differ from its rehearsal: both are drawn by the same code.
constexpr double kSame = 3;
/// The same for a part pinned where a figure's sway left it, which a rehearsal and a window may pin a few
/// pixels apart, with the figure swaying on behind it. Still below `kDistinct`.
constexpr double kPinned = 6;

/// "WxH", as the programs take a size.
std::string SizeText(Vector2Int size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

/// Runs a shell command and returns what it printed.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, count);
        }
        pclose(pipe);
    }
    return text;
}

std::string Quoted(const std::string& text) {
    return "'" + std::regex_replace(text, std::regex("'"), "'\\''") + "'";
}

/// A part of the window, in pixels from the top left.
struct Box {
    Box Around(int halfWidth, int halfHeight) const {
        return {x - halfWidth, y - halfHeight, 2 * halfWidth, 2 * halfHeight};
    }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Mean difference of the colour channels within `box`, from 0 to 255, or 255 where a bitmap lacks the box.
/// Bitmaps have their bottom row first, and sizes may differ: `box` counts from the top left of both.
struct Shift {
    int x = 0;
    int y = 0;
};

/// How unlike `box` of `a`, moved by `shift`, is to `box` of `b`.
double Difference(const Bitmap& a, const Bitmap& b, Box box, Shift shift = {}) {
    const Box moved{box.x + shift.x, box.y + shift.y, box.width, box.height};
    for (const auto& [bitmap, place] : {std::pair{&a, moved}, std::pair{&b, box}}) {
        if (place.x < 0 || place.y < 0 || place.x + place.width > bitmap->size.x ||
            place.y + place.height > bitmap->size.y) {
            return 255;
        }
    }
    double sum = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const engine::Color32 p = a.At(x + shift.x, a.size.y - 1 - (y + shift.y));
            const engine::Color32 q = b.At(x, b.size.y - 1 - y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return sum / (3.0 * box.width * box.height);
}

/// The least difference of `box` of `a`, moved by up to `slack` pixels each way, from `box` of `b`. For a
/// part pinned where a figure's sway left it, which a rehearsal and a window may leave a few pixels apart.
double NearestDifference(const Bitmap& a, const Bitmap& b, Box box, int slack) {
    double least = 255;
    for (int dy = -slack; dy <= slack; ++dy) {
        for (int dx = -slack; dx <= slack; ++dx) {
            least = std::min(least, Difference(a, b, box, {dx, dy}));
        }
    }
    return least;
}

/// One moment of the shift as playtest sees it: what can be tapped, where, and how the screen looks.
struct Moment {
    Box Place(const std::string& path) const {
        for (const auto& [name, place] : places) {
            if (name == path || name.ends_with("/" + path)) {
                return place;
            }
        }
        ADD_FAILURE() << "playtest lists no " << path;
        return {};
    }

    std::map<std::string, Box> places;
    Bitmap look;
};

/// Plays `steps` from a fresh start without a window, and lists and draws the moment that they lead to.
Moment Rehearse(const fs::path& folder, const std::string& name, const std::string& steps) {
    const fs::path script = folder / (name + ".play");
    const fs::path shot = folder / (name + ".png");
    // The rehearsal reads the story's lines as the player below taps them away.
    std::ofstream(script) << "story read\n" << steps << "list\nshot " << shot.string() << "\n";
    const std::string printed = Output("LC_ALL=C " + Quoted(PLAYTEST) + " " + Quoted(script) + " --size " +
                                       SizeText(kWideSize) + " 2>&1");
    Moment moment;
    const std::regex line(R"((tap|text) +(\d+),(\d+) (.+?)( ".*")?)");
    std::istringstream lines(printed);
    for (std::string text; std::getline(lines, text);) {
        if (std::smatch match; std::regex_match(text, match, line)) {
            moment.places.try_emplace(match[4], Box{std::stoi(match[2]), std::stoi(match[3])});
        }
    }
    std::ifstream file(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << "playtest could not rehearse " << name << ":\n" << printed;
    if (!bytes.empty()) {
        moment.look = Bitmap::Decode(bytes);
    }
    return moment;
}

/// A virtual X display that ends with this process, and the game's window on it.
class Display {
public:
    Display() {
        const VirtualDisplay started = StartVirtualDisplay("1920x1080");
        server = started.server;
        name = started.name;
        if (name.empty()) {
            ADD_FAILURE() << "Xvfb did not start";
            return;
        }
        connection = XOpenDisplay(name.c_str());
        EXPECT_NE(connection, nullptr) << "cannot reach " << name;
    }

    ~Display() {
        if (connection) {
            XCloseDisplay(connection);
        }
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    bool IsOpen() const { return connection != nullptr; }
    const std::string& Name() const { return name; }

    /// Runs xdotool on this display.
    bool Do(const std::string& command) const {
        return std::system(("DISPLAY=" + name + " xdotool " + command).c_str()) == 0;
    }

    /// Waits for the window with that title and returns it, or 0.
    unsigned long FindWindow(const std::string& title) const {
        const std::string id =
            Output("DISPLAY=" + name + " timeout " + std::to_string(int(kPatience)) +
                   " xdotool search --sync --onlyvisible --name " + Quoted("^" + title + "$"));
        return id.empty() ? 0 : std::stoul(id);
    }

    /// What the window shows now, with the bottom row first as in a `Bitmap`. The display has 8 bits a
    /// channel.
    Bitmap Capture(unsigned long window) const {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(connection, window, &attributes)) {
            return {};
        }
        XImage* image =
            XGetImage(connection, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) {
            return {};
        }
        Bitmap bitmap({attributes.width, attributes.height});
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                bitmap.At(x, attributes.height - 1 - y) = {uint8_t((pixel & image->red_mask) >> 16),
                                                           uint8_t((pixel & image->green_mask) >> 8),
                                                           uint8_t(pixel & image->blue_mask), 255};
            }
        }
        XDestroyImage(image);
        return bitmap;
    }

    /// Asks the window to close, as a window manager does when its close button is pressed.
    bool Close(unsigned long window) const {
        Atom* protocols = nullptr;
        int count = 0;
        const Atom deleteWindow = XInternAtom(connection, "WM_DELETE_WINDOW", False);
        bool offered = false;
        if (XGetWMProtocols(connection, window, &protocols, &count)) {
            offered = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
            XFree(protocols);
        }
        if (!offered) {
            return false;  // a window manager would have to kill the game
        }
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(connection, window, False, NoEventMask, &event);
        XFlush(connection);
        return true;
    }

private:
    pid_t server = 0;
    std::string name;
    ::Display* connection = nullptr;
};

/// The game, started the way a player starts it, with what it prints kept in a file.
class Game {
public:
    Game(const Display& display, const fs::path& dataFolder, const fs::path& printed) {
        process = fork();
        if (process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            setenv("DISPLAY", display.Name().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            // Silent, whatever this machine's sound; and in English, which the rehearsals are in.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("LC_ALL", "C", 1);
            const std::string size = SizeText(kWideSize);
            execl("./play", "./play", "--data-dir", dataFolder.c_str(), "--size", size.c_str(), nullptr);
            _exit(127);
        }
    }

    ~Game() {
        if (process > 0 && !status) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
    }

    /// The exit status, once the process has ended within `seconds`.
    std::optional<int> WaitForExit(double seconds) {
        for (const auto end = Clock::now() + std::chrono::duration<double>(seconds);
             !status && Clock::now() < end;) {
            if (int result = 0; waitpid(process, &result, WNOHANG) == process) {
                status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        return status;
    }

    bool IsRunning() { return !WaitForExit(0); }

private:
    pid_t process = 0;
    std::optional<int> status;
};

class RealWindowTest : public testing::Test {
protected:
    RealWindowTest() : folder(fs::temp_directory_path() / ("kessa-window-" + std::to_string(getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "saves");
    }
    ~RealWindowTest() override {
        if (HasFailure()) {
            Keep(screen, "last seen");
            std::printf("The rehearsals and the window's last picture are in %s\n", folder.c_str());
        } else {
            fs::remove_all(folder);
        }
    }

    /// Waits until `box` of the window is drawn as in `wanted`. For parts that stand still once settled, so
    /// that a part that is still fading or counting up does not pass.
    testing::AssertionResult Shows(const Moment& wanted, Box box, const std::string& what,
                                   double seconds = kPatience, int slack = 0) {
        return WaitFor(
            what, seconds,
            [&] {
                return NearestDifference(screen, wanted.look, box, slack) < (slack > 0 ? kPinned : kSame);
            },
            [&] { return Format("{:.1f} from it", NearestDifference(screen, wanted.look, box, slack)); });
    }

    /// Waits until `box` of the window looks more like `wanted`'s than like `former`'s twice in a row. For
    /// parts with figures, which never stand as still as in a rehearsal.
    testing::AssertionResult Becomes(const Moment& wanted, const Moment& former, Box box,
                                     const std::string& what) {
        int times = 0;
        const auto closer = [&] {
            return Difference(screen, wanted.look, box) < Difference(screen, former.look, box);
        };
        return WaitFor(
            what, kPatience, [&] { return (times = closer() ? times + 1 : 0) == 2; },
            [&] {
                return Format("{:.1f} from it, {:.1f} from the moment before",
                              Difference(screen, wanted.look, box), Difference(screen, former.look, box));
            });
    }

    /// Clicks `place` until `box` of the window is drawn as in `wanted`. A window takes taps only once it has
    /// opened, which may be a frame after it looks still, and the desk only once the guest is there: a player
    /// who sees nothing happen taps again, once.
    /// Taps each line of the opening scene away, as a reader does, until the shift shows.
    testing::AssertionResult ReadUntil(const Moment& wanted, Box box, const std::string& what,
                                       int slack = 0) {
        // The game's opening and the first day's scene, and a click or two for the caption and the fades.
        constexpr int kMostLines = 30;
        constexpr double kLineSeconds = 1.5;
        for (int line = 0; line < kMostLines; ++line) {
            if (Shows(wanted, box, what, kLineSeconds, slack)) {
                return testing::AssertionSuccess();
            }
            Click({kWideSize.x / 2, kWideSize.y / 2});
        }
        return Shows(wanted, box, what, kPatience, slack);
    }

    testing::AssertionResult ClickUntil(Box place, const Moment& wanted, Box box, const std::string& what) {
        Click(place);
        if (Shows(wanted, box, what, kSecondTap)) {
            return testing::AssertionSuccess();
        }
        std::printf("%s: tapping again\n", what.c_str());
        Click(place);
        return Shows(wanted, box, what);
    }

    /// Captures the window until `hasCome` holds, and says `how` far off it is.
    testing::AssertionResult WaitFor(const std::string& what, double seconds,
                                     const std::function<bool()>& hasCome,
                                     const std::function<std::string()>& how) {
        for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
            if (!game->IsRunning()) {
                return testing::AssertionFailure() << "the game ended while waiting for " << what;
            }
            screen = display.Capture(window);
            if (hasCome()) {
                std::printf("%s: %s\n", what.c_str(), how().c_str());
                std::fflush(stdout);
                return testing::AssertionSuccess();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return testing::AssertionFailure() << what << " never showed: " << how();
    }

    /// Once the tutorial's step is open: `dimmed` is dark only while a step is, and the step lets its hole
    /// shrink first.
    void ClickOpenStep(const Moment& step, Box place, Box dimmed, const std::string& what) {
        ASSERT_TRUE(Shows(step, dimmed, what));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        Click(place);
    }

    void Click(Box place) const {
        EXPECT_TRUE(display.Do("mousemove --window " + std::to_string(window) + " " +
                               std::to_string(place.x) + " " + std::to_string(place.y) + " click 1"));
    }

    /// Leaves the screen in the folder, which a failed test keeps.
    void Keep(const Bitmap& bitmap, const std::string& what) const {
        if (bitmap.size.x > 0) {
            bitmap.SavePng(
                (folder / ("window " + std::regex_replace(what, std::regex("\\W+"), "_") + ".png")).string());
        }
    }

    std::string Printed() const {
        std::ifstream file(folder / "printed.txt");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    const fs::path folder;
    Display display;
    std::optional<Game> game;
    unsigned long window = 0;
    Bitmap screen;
};

// What a player taps, in order, and what they wait for before each tap; each moment adds to the one before.
// A new profile's first guest comes with Yaya's tutorial: each step stops the clock and waits for a tap on
// what it lights, and that tap acts on it.
const std::string kOpened = "until event startOfShift 90\nwait 0.5\n";
const std::string kShift = kOpened + "tip\nuntil event customerAskStation\nwait 0.5\n";
const std::string kChosen = kShift + "tip\nwait 0.5\n";
const std::string kSeated = kChosen + "tip\nuntil event customerAskService\nwait 0.5\n";
const std::string kFetched = kSeated + "tip\nuntil event productArrivedInInventory\nwait 0.5\n";
const std::string kQueued =
    kFetched + "tip\nuntil event customerFinishedWork\nuntil visible Day1Checkout 10\nwait 0.5\n";
// A checkout of one guest alone brings a note on lines at the desk, which any tap closes.
const std::string kNoted =
    kQueued + "tip\nuntil event customerExit\nuntil visible MultipleCheckout 5\nwait 0.5\n";
const std::string kServed = kNoted + "tip\nwait 1\n";
const std::string kPaused = kServed + "tap PauseButton\nwait 1\n";
const std::string kResumed = kPaused + "tap Resume\nwait 1\n";
const std::string kNarrow = kResumed + "resize " + SizeText(kNarrowSize) + "\nwait 1\n";

TEST_F(RealWindowTest, APlayerServesAGuestPausesResizesAndCloses) {
    const Moment splash = Rehearse(folder, "splash", "wait 1\n");
    const Moment story = Rehearse(folder, "story", "story off\nuntil event dialogShown 30\nwait 1\n");
    // Yaya offers her lesson at the end of the scene; the player turns it down, as a rehearsal's reader does.
    const Moment offer =
        Rehearse(folder, "offer", "until event tutorialBalloonOpened 90\nstory off\nwait 1\n");
    const Moment declined = Rehearse(
        folder, "declined",
        "until event tutorialBalloonOpened 90\nstory off\nwait 1\ntap "
        "BalloonManager/DialogBalloonCanvas/TutorialBalloon/Bubble/No\nuntil event dialogShown 5\nwait 1\n");
    const Moment opened = Rehearse(folder, "opened", kOpened);
    const Moment shift = Rehearse(folder, "shift", kShift);
    const Moment chosen = Rehearse(folder, "chosen", kChosen);
    const Moment seated = Rehearse(folder, "seated", kSeated);
    const Moment fetched = Rehearse(folder, "fetched", kFetched);
    const Moment queued = Rehearse(folder, "queued", kQueued);
    const Moment noted = Rehearse(folder, "noted", kNoted);
    const Moment served = Rehearse(folder, "served", kServed);
    const Moment paused = Rehearse(folder, "paused", kPaused);
    const Moment narrow = Rehearse(folder, "narrow", kNarrow);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(display.IsOpen());

    const Box score = shift.Place("GameBar/Top/Score").Around(28, 14);
    const Box narrowScore = narrow.Place("NarrowGameBar/Top/Score").Around(28, 14);
    // The title's upper half: lower down, a balloon over the third seat may change how the shift looks there.
    const Box titlePlace = paused.Place("PauseMenu/Panel/Ribbon/Title");
    const Box title = Box{titlePlace.x, titlePlace.y - 8}.Around(100, 10);
    // While a step of the tutorial is open, nothing but what it lights can be tapped, and playtest lists
    // that.
    const Box pauseButton = served.Place("GameBar/PauseButton").Around(24, 24);
    const Box deskSpot = served.Place("Desk/Spot0").Around(40, 80);
    const Box line =
        story.Place("BalloonManager/DialogBalloonCanvas/DialogBalloon/Bubble/Fitter/Text").Around(60, 20);
    const Box no = offer.Place("BalloonManager/DialogBalloonCanvas/TutorialBalloon/Bubble/No").Around(24, 24);
    // The checks below can only fail if these parts look different in the moments that they tell apart.
    ASSERT_GT(Difference(splash.look, opened.look, pauseButton), kDistinct);
    ASSERT_GT(Difference(story.look, opened.look, line), kDistinct);
    ASSERT_GT(Difference(story.look, offer.look, no), kDistinct);
    // Once answered, the balloon is gone from where its buttons were, before Yaya's next line.
    ASSERT_GT(Difference(offer.look, declined.look, no), kDistinct);
    ASSERT_GT(Difference(shift.look, seated.look, score), kDistinct);
    ASSERT_GT(Difference(seated.look, served.look, score), kDistinct);
    ASSERT_GT(Difference(served.look, paused.look, title), kDistinct);
    ASSERT_GT(Difference(served.look, narrow.look, narrowScore), kDistinct);

    game.emplace(display, folder / "saves", folder / "printed.txt");
    window = display.FindWindow("Kessa");
    ASSERT_NE(window, 0u) << "no window showed:\n" << Printed();

    // A tap on the splash leads into the game's opening, and a tap on each line of it and of the first day's
    // scene, and on No to Yaya's offer, into the shift.
    ASSERT_TRUE(Shows(splash, pauseButton, "the splash"));
    Click({kWideSize.x / 2, kWideSize.y / 2});
    ASSERT_TRUE(Shows(story, line, "the first line of the opening"));
    // The offer's answers stay where Yaya's sway had carried her balloon when they came.
    ASSERT_TRUE(ReadUntil(offer, no, "Yaya's offer", 4));
    ASSERT_TRUE(ClickUntil(no, declined, no, "the offer answered"));
    ASSERT_TRUE(ReadUntil(opened, pauseButton, "the shift"));
    Keep(screen, "shift");

    // Yaya's welcome goes with a tap. The first guest takes a table, has a coffee, and pays at the desk, each
    // step at a tap on what Yaya lights. A step's look may show a moment before the step opens, so each click
    // waits for it to be open.
    Click(opened.Place("Day1Welcome"));
    const Box guest = shift.Place("Day1Guest");
    ASSERT_TRUE(Becomes(shift, opened, guest.Around(24, 24), "the guest's step"));
    ClickOpenStep(shift, guest, pauseButton, "the guest's step, open");
    ASSERT_TRUE(Becomes(chosen, shift, chosen.Place("Day1Seat").Around(24, 24), "the table's step"));
    ClickOpenStep(chosen, chosen.Place("Day1Seat"), pauseButton, "the table's step, open");
    ASSERT_TRUE(Shows(seated, score, "the points for a seat"));
    ASSERT_TRUE(Becomes(seated, chosen, seated.Place("Day1Coffee").Around(24, 24), "the coffee's step"));
    ClickOpenStep(seated, seated.Place("Day1Coffee"), pauseButton, "the coffee's step, open");
    ASSERT_TRUE(Becomes(fetched, seated, fetched.Place("Day1Serve").Around(24, 24), "the serving step"));
    ClickOpenStep(fetched, fetched.Place("Day1Serve"), pauseButton, "the serving step, open");
    ASSERT_TRUE(Becomes(queued, fetched, deskSpot, "the guest at the desk"));
    ClickOpenStep(queued, queued.Place("Day1Checkout"), pauseButton, "the desk's step, open");
    ASSERT_TRUE(Becomes(noted, queued, score, "the points for a served guest"));
    // The note goes with any tap, as it would by itself a little later.
    Click(noted.Place("MultipleCheckout"));
    ASSERT_TRUE(Shows(served, score, "the shift after the note"));
    Keep(screen, "served");

    // The pause button opens the pause menu, and its first button closes it again.
    ASSERT_TRUE(ClickUntil(pauseButton, paused, title, "the pause menu"));
    ASSERT_TRUE(ClickUntil(paused.Place("Resume"), served, title, "the shift after the pause"));

    // A narrower window gets the narrow bar, with the score where that bar has it.
    ASSERT_TRUE(display.Do("windowsize --sync " + std::to_string(window) + " " +
                           std::to_string(kNarrowSize.x) + " " + std::to_string(kNarrowSize.y)));
    ASSERT_TRUE(Shows(narrow, narrowScore, "the narrow bar"));
    Keep(screen, "narrow");

    ASSERT_TRUE(display.Close(window)) << "the window offers no way to close it";
    const std::optional<int> status = game->WaitForExit(kPatience);
    ASSERT_TRUE(status) << "the game did not end when its window was closed";
    EXPECT_EQ(*status, 0) << Printed();
    EXPECT_THAT(Printed(), testing::Not(testing::ContainsRegex("(^|\n)error:"))) << Printed();

    // The saves went to the folder that the game was given, and are whole after the close.
    const engine::PreferenceMap saved =
        engine::PreferencesFile(folder / "saves" / "preferences.db").ReadAll();
    EXPECT_THAT(saved, testing::Contains(testing::Pair("LAST_PLAYED_LEVEL", engine::Preference("Lobby1"))));
}

}  // namespace
