#include <fstream>
#include <numeric>
#include <thread>

#include "allocations.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/investigation/minigames/mini_game.h"
#include "game_measure.h"

namespace {

const std::vector<std::string> kLevels = {"Lobby1", "Lobby2", "Lobby3", "Lobby4", "Lobby5", "Bath1", "Bath2"};
const std::string kBusiestLevel = "Lobby3";
const std::string kOpening = "Prologue";
/// The most guests that it has at once, as `Serve` reports.
constexpr size_t kFullest = 6;

size_t GuestCount() {
    return CustomerSpawner::Instance() ? CustomerSpawner::Instance()->activeCustomers.size() : 0;
}

/// Through the shop, if there is one, to the shift's first moments.
void OpenShift(MeasuredGame& game, const std::string& level) {
    game.GoTo(level);
    game.Do("until event levelReady");
    const int shifts = game.session.EventCount("startOfShift");
    for (int seconds = 0; game.session.EventCount("startOfShift") == shifts; ++seconds) {
        if (seconds > Session::kDefaultTimeout) {
            throw Failure("the shift does not begin");
        }
        game.Do("serve 1");
    }
}

/// What each frame costs while this lives.
class FrameLog {
public:
    explicit FrameLog(Session& session) : session(session) {
        session.runFrame = [this](float seconds) {
            const size_t allocated = AllocationCount();
            const double start = ThreadTime();
            Frame::Run(seconds);
            const double time = ThreadTime() - start;
            allocations.push_back(static_cast<double>(AllocationCount() - allocated));
            times.push_back(time);
            mostGuests = std::max(mostGuests, GuestCount());
        };
    }
    ~FrameLog() { session.runFrame = Frame::Run; }

    std::vector<double> times;  ///< Milliseconds.
    std::vector<double> allocations;
    size_t mostGuests = 0;

private:
    Session& session;
};

struct PictureCost {
    double processor = 0;  ///< Milliseconds, of all threads.
    double wall = 0;       ///< Milliseconds.
};

/// The median of a number of pictures, after one that fills the atlas.
PictureCost MeasurePicture() {
    constexpr int kPictures = 30;
    std::vector<double> processor;
    std::vector<double> wall;
    Graphics::DrawOffScreen();
    for (int i = 0; i < kPictures; ++i) {
        const PictureCost start{ProcessTime(), WallTime()};
        Graphics::DrawOffScreen();
        processor.push_back(ProcessTime() - start.processor);
        wall.push_back(WallTime() - start.wall);
    }
    return {Percentile(processor, 0.5), Percentile(wall, 0.5)};
}

/// The yardstick of drawing: three blended pictures that cover the screen. It ends the game.
PictureCost MeasureThreeQuads() {
    Frame::Shutdown();
    Scenes::SetActive(Scenes::CreateEmpty("Quads"));
    SceneObject::Create("Camera")->Add<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    const Ref<Texture> texture = Texture::FromBitmap(Bitmap({1280, 720}, {200, 100, 60, 128}));
    const float pixelsPerUnit = 720 / (2 * Camera::All()[0]->orthographicSize);
    for (int i = 0; i < 3; ++i) {
        SceneObject::Create("Quad")->Add<SpriteRenderer>()->SetSprite(
            Sprite::Create(texture, {}, Vector2(0.5f), pixelsPerUnit));
    }
    return MeasurePicture();
}

/// A figure of the process's memory, as the system reports it.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) {
            status >> kilobytes;
        }
    }
    return kilobytes / 1024;
}

/// The most the process has held since it began.
double PeakMegabytes() {
    return Megabytes("VmHWM:");
}

/// What the process holds at present.
double InUseMegabytes() {
    return Megabytes("VmRSS:");
}

void ServeShift(MeasuredGame& game, const std::string& level) {
    OpenShift(game, level);
    const FrameLog log(game.session);
    const double start = ThreadTime();
    game.Do("serve");
    const double played = static_cast<double>(log.times.size()) * Session::kFrameSeconds * 1000;
    Report("timesRealTime", played / (ThreadTime() - start));
    Report("frameMs50", Percentile(log.times, 0.5));
    Report("frameMs99.9", Percentile(log.times, 0.999));
    Report("frameMsWorst", Percentile(log.times, 1));
    Report("allocations50", Percentile(log.allocations, 0.5));
    Report("mostGuests", static_cast<double>(log.mostGuests));
}

/// Serves until the room is at its fullest, and the last guest has come in.
void ServeUntilFullest(MeasuredGame& game, const std::string& level) {
    OpenShift(game, level);
    while (GuestCount() < kFullest) {
        if (game.session.EventCount("levelFinished") > 0) {
            throw Failure(Format("there are never {} guests at once", kFullest));
        }
        game.Do("serve 0.2");
    }
    game.Do("wait 1");
}

template <int kSamples>
void DrawShift(MeasuredGame& game, const std::string& level) {
    ServeUntilFullest(game, level);
    Screen::SetAntiAliasing(kSamples);
    const PictureCost shift = MeasurePicture();
    const size_t allocated = AllocationCount();
    Graphics::DrawOffScreen();
    Report("allocations", static_cast<double>(AllocationCount() - allocated));
    Report("drawCalls", Graphics::DrawCallCount());
    Report("guests", static_cast<double>(GuestCount()));
    const PictureCost quads = MeasureThreeQuads();
    Report("cpuMs", shift.processor);
    Report("cpuTimesQuads", shift.processor / quads.processor);
    Report("wallMs", shift.wall);
    Report("wallTimesQuads", shift.wall / quads.wall);
}

/// One drawn frame, beside the three blended quads.
void ReportPicture() {
    const PictureCost scene = MeasurePicture();
    Report("drawCalls", Graphics::DrawCallCount());
    const PictureCost quads = MeasureThreeQuads();
    Report("cpuMs", scene.processor);
    Report("cpuTimesQuads", scene.processor / quads.processor);
    Report("wallMs", scene.wall);
    Report("wallTimesQuads", scene.wall / quads.wall);
}

/// The busiest shots of the story. "Bath2": the last evening on the terrace, in the close shot in perspective
/// that ends it, with six figures, two of them drawn whole, a prop and the crate. "Bath1": the sixth morning,
/// as Ilan walks round the pool with his recorder while Kessa looks on and the camera closes in.
void DrawCinematic(MeasuredGame& game, const std::string& level) {
    game.GoTo(level);
    game.Do("until event introStarted");
    if (level == "Bath1") {
        game.Do("story off");
        game.Do("wait 0.8");
        ReportPicture();
        return;
    }
    game.Do("until event startOfShift");
    game.Do("serve");
    game.Do("until event onResultScreen");
    game.Do("until visible ResultScreen/Panel/ScoreBar/Star1/Lit");
    // The count of the takings ends before Continue takes a tap.
    game.Do("wait 2");
    game.Do("story off");
    game.Do("tap Continue");
    game.Do("until event outroStarted");
    game.Do("story read");
    game.Do("until event dialogShown 60");
    game.Do("until visible Shot3D 60");
    game.Do("story off");
    game.Do("wait 0.3");
    ReportPicture();
}

/// A minigame's window over the first day, with its tutorial, beside the three blended quads.
void DrawMinigame(MeasuredGame& game, const std::string& minigame) {
    OpenShift(game, "Lobby1");
    game.Do("debug CheatLaunchMiniGame " + minigame + "/<none>");
    game.Do("wait 1");
    ReportPicture();
}

/// Opening a minigame's window over the first day, by the clock: the launch, and the first frame after it,
/// which draws it in the window. A frame of 60 Hz is the unit. The first opening in the process also draws
/// the window's pictures for the first time; the second, after that run has ended, shows what is left.
void OpenMinigame(MeasuredGame& game, const std::string& minigame) {
    OpenShift(game, "Lobby1");
    const Ref<MiniGame> opened = Assets::Load<MiniGame>("investigation/minigames:" + minigame);
    const auto open = [&](const std::string& suffix) {
        const double wallStart = WallTime();
        const double start = ThreadTime();
        // As a guest's service opens it; the debug menu's command would add its own lists.
        opened->Run(nullptr, false);
        const double launched = ThreadTime();
        Frame::Run(Session::kFrameSeconds);
        const double wall = WallTime() - wallStart;
        Report("launchCpuMs" + suffix, launched - start);
        Report("frameCpuMs" + suffix, ThreadTime() - launched);
        Report("wallMs" + suffix, wall);
        Report("frames" + suffix, wall / (1000 * Session::kFrameSeconds));
    };
    open("");
    game.Do("wait 1");
    game.Do("debug FinishMiniGame");
    game.Do("wait 2");
    open("Again");
}

/// Those yet to leave and those on their way out, who still walk and are drawn.
size_t FiguresInRoom() {
    return FindAllOfType<Customer>().size();
}

struct ServedStretch {
    std::vector<double> times;  ///< Milliseconds of processor time of the main thread, a frame each.
    int paid = 0;               ///< Guests who paid and left.
    double figures = 0;         ///< Guests in the room, on average over the frames.
};

/// Serves the room as a good player would, for a stretch in which it holds `figures` guests at the start of
/// every frame: copies of `model` walk in as others leave. The room seats only a few; of those without a
/// seat, one waits, and each newcomer sends the one before out again. The frames count after a few seconds,
/// in which the first copies walk in.
ServedStretch ServeFullRoom(MeasuredGame& game, const CustomerSpawner::Parameters& model, size_t figures) {
    constexpr float kSettleSeconds = 3;
    constexpr float kStretchSeconds = 15;
    ServedStretch stretch;
    size_t counted = 0;
    auto serve = [&](float seconds) {
        const auto run = game.session.runFrame;
        game.session.runFrame = [&](float frameSeconds) {
            for (size_t count = FiguresInRoom(); count < figures; ++count) {
                CustomerSpawner::Instance()->Spawn(model->Clone());
            }
            run(frameSeconds);
            counted += FiguresInRoom();
        };
        game.Do(Format("serve {}", seconds));
        game.session.runFrame = run;
        if (game.session.EventCount("levelFinished") > 0) {
            throw Failure("the shift ends before the crowd has been served");
        }
    };
    serve(kSettleSeconds);
    const int paid = game.session.EventCount("customerCheckout");
    const FrameLog log(game.session);
    counted = 0;
    serve(kStretchSeconds);
    stretch.times = log.times;
    stretch.figures = static_cast<double>(counted) / static_cast<double>(log.times.size());
    stretch.paid = game.session.EventCount("customerCheckout") - paid;
    return stretch;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The room at its fullest, served, against the same with four times the guests.
void QuadrupleGuests(MeasuredGame& game, const std::string& level) {
    ServeUntilFullest(game, level);
    Screen::SetAntiAliasing(0);
    const CustomerSpawner::Parameters model =
        CustomerSpawner::Instance()->activeCustomers.at(0)->Parameters();
    const ServedStretch normal = ServeFullRoom(game, model, kFullest);
    const double picture = MeasurePicture().processor;
    const ServedStretch crowd = ServeFullRoom(game, model, 4 * kFullest);
    Report("timesFrame", Percentile(crowd.times, 0.5) / Percentile(normal.times, 0.5));
    Report("timesFrameMean", Mean(crowd.times) / Mean(normal.times));
    Report("timesPicture", MeasurePicture().processor / picture);
    Report("frameMs50", Percentile(crowd.times, 0.5));
    Report("normalFrameMs50", Percentile(normal.times, 0.5));
    Report("guests", crowd.figures);
    Report("normalGuests", normal.figures);
    Report("paid", crowd.paid);
    Report("normalPaid", normal.paid);
}

/// By the clock, from the bench's asking for the process to the first frame, drawn to the window as the
/// game's own start draws it, and finished by the device; the sound device is open by then.
void ShowFirstFrame(MeasuredGame& game, const std::string&) {
    game.session.RunFrames();
    WaitForDevice();
    Report("wallMs", SinceProcessAsked());
    Report("cpuMs", ThreadTime());
}

/// Runs frames as a window on a 60 Hz display does: each is drawn, and the next begins no sooner than a
/// sixtieth of a second after the last. It times one level's load, fades aside: from the frame in which the
/// cover is down and the load begins, to the end of the one in which the cover begins to lift off the level,
/// which has been drawn under it.
class LoadClock {
public:
    static constexpr std::chrono::duration<double> kDisplayPeriod{1.0 / 60};

    explicit LoadClock(Session& session) : session(session) {
        session.runFrame = [this](float seconds) { RunFrame(seconds); };
    }
    ~LoadClock() { session.runFrame = Frame::Run; }

    bool IsDone() const { return done; }

    int frames = 0;
    int framesToReady = 0;  ///< To the one that raises `levelReady`.
    double wallMs = 0;      ///< By the clock, with the waits for the display.
    double workMs = 0;      ///< By the clock, the frames' own time.
    double cpuMs = 0;       ///< Processor time of the main thread.

private:
    void RunFrame(float seconds) {
        const int loads = session.EventCount("startingLevelLoad");
        const int readies = session.EventCount("levelReady");
        const int lifts = session.EventCount("requestCloseLoadingScreen");
        const double start = WallTime();
        const double processor = ThreadTime();
        Frame::Run(seconds);
        if (!counting && !done && session.EventCount("startingLevelLoad") > loads) {
            counting = true;
            begin = start;
        }
        if (counting) {
            if (session.EventCount("levelReady") > readies) {
                framesToReady = frames + 1;
            }
            if (framesToReady > 0 && session.EventCount("requestCloseLoadingScreen") > lifts) {
                // The device draws on while the next frame begins; a display shows it once it is done.
                WaitForDevice();
                counting = false;
                done = true;
                wallMs = WallTime() - begin;
            }
            ++frames;
            workMs += WallTime() - start;
            cpuMs += ThreadTime() - processor;
        }
        using Clock = std::chrono::steady_clock;
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(kDisplayPeriod), Clock::now());
        std::this_thread::sleep_until(due);
    }

    Session& session;
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
    bool counting = false;
    bool done = false;
    double begin = 0;
};

void MeasureLoad(MeasuredGame& game) {
    const LoadClock clock(game.session);
    game.session.RunUntil([&] { return clock.IsDone(); }, Session::kDefaultTimeout);
    Report("wallMs", clock.wallMs);
    Report("workMs", clock.workMs);
    Report("cpuMs", clock.cpuMs);
    Report("frames", clock.frames);
    Report("framesToReady", clock.framesToReady);
}

/// A fresh start leads into the game's opening, and the opening into the first day; any other level is loaded
/// from that day.
void LoadLevel(MeasuredGame& game, const std::string& level) {
    if (level == kLevels.front()) {
        game.Do("story read");
        game.Do("until event introFinished 90");
    } else if (level != kOpening) {
        game.Do("until event levelReady");
        game.GoTo(level);
    }
    MeasureLoad(game);
}

void RestartFiftyTimes(MeasuredGame& game, const std::string& level) {
    OpenShift(game, level);
    game.Do("serve");
    const double first = PeakMegabytes();
    // The peak after a whole shift could hide a slow leak of the shorter runs that follow: their memory in
    // use is compared too, after the first and after the last.
    auto restart = [&] {
        game.Do("debug Restart");
        game.Do("until event levelReady");
        game.Do("serve 20");
    };
    restart();
    const double inUse = InUseMegabytes();
    for (int i = 1; i < 50; ++i) {
        restart();
    }
    Report("peakMB", first);
    Report("growthPercent", 100 * (PeakMegabytes() / first - 1));
    Report("inUseMB", inUse);
    Report("inUseGrowthPercent", 100 * (InUseMegabytes() / inUse - 1));
}

const bool added =
    AddGameMeasure("Serve", ServeShift, kLevels) && AddGameMeasure("Draw", DrawShift<0>, {kBusiestLevel}) &&
    AddGameMeasure("DrawAntiAliased", DrawShift<4>, {kBusiestLevel}) &&
    AddGameMeasure("DrawCinematic", DrawCinematic, {"Bath1", "Bath2"}) &&
    AddGameMeasure("DrawMinigame", DrawMinigame,
                   {"LockPicking", "Fingerprints", "UVLamp", "Footprints", "Chromatography", "Molecules"}) &&
    AddGameMeasure("OpenMinigame", OpenMinigame,
                   {"LockPicking", "Fingerprints", "UVLamp", "Footprints", "Chromatography", "Molecules"}) &&
    AddGameMeasure("Crowd", QuadrupleGuests, {kBusiestLevel}) &&
    AddGameMeasure("Start", ShowFirstFrame, {"Splash"}) &&
    AddGameMeasure("Load", LoadLevel, {kOpening, "Lobby1", kBusiestLevel, "Bath1"}) &&
    AddGameMeasure("Restarts", RestartFiftyTimes, {kBusiestLevel});

// What a player waits for is measured by the clock, which other programs disturb: those take the median.
const bool optionsSet = SetMeasureOptions("Start", {.window = true, .runs = 5}) &&
                        SetMeasureOptions("Load", {.window = true, .runs = 5}) &&
                        SetMeasureOptions("OpenMinigame", {.window = true, .runs = 3}) &&
                        SetMeasureOptions("Crowd", {.runs = 3});

}  // namespace
