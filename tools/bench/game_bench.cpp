#include <fstream>
#include <numeric>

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
#include "game_measure.h"

namespace {

const std::vector<std::string> kLevels = {"Lobby1", "Lobby2", "Lobby3", "Lobby4", "Lobby5", "Bath1", "Bath2"};
const std::string kBusiestLevel = "Lobby3";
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

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            status >> kilobytes;
        }
    }
    return kilobytes / 1024;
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

/// Over half a second, in which few guests come or go.
double MedianFrameTime(MeasuredGame& game) {
    const FrameLog log(game.session);
    game.Do("wait 0.5");
    return Percentile(log.times, 0.5);
}

void QuadrupleGuests(MeasuredGame& game, const std::string& level) {
    ServeUntilFullest(game, level);
    Screen::SetAntiAliasing(0);
    const double picture = MeasurePicture().processor;
    const double frame = MedianFrameTime(game);
    const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance();
    const auto parameters = spawner->activeCustomers.at(0)->Parameters();
    while (GuestCount() < 4 * kFullest && spawner->Spawn(parameters->Clone())) {
    }
    Report("timesFrame", MedianFrameTime(game) / frame);
    Report("timesPicture", MeasurePicture().processor / picture);
    Report("guests", static_cast<double>(GuestCount()));
}

/// From the start of the process, with the making of the drawing device.
void ShowFirstFrame(MeasuredGame& game, const std::string&) {
    game.session.RunFrames();
    Graphics::DrawOffScreen();
    Report("cpuMs", ThreadTime());
}

/// From the covered screen to the level's first picture, for which its art is rasterised.
void MeasureLoad(MeasuredGame& game) {
    game.Do("until event startingLevelLoad");
    Graphics::DrawOffScreen();
    const double start = ThreadTime();
    game.Do("until event levelReady");
    const double loaded = ThreadTime();
    Graphics::DrawOffScreen();
    Report("loadMs", loaded - start);
    Report("withPictureMs", ThreadTime() - start);
}

/// A fresh start leads into the first level, and any other is loaded from there.
void LoadLevel(MeasuredGame& game, const std::string& level) {
    if (level != kLevels.front()) {
        game.Do("until event levelReady");
        Graphics::DrawOffScreen();
        game.GoTo(level);
    }
    MeasureLoad(game);
}

void RestartFiftyTimes(MeasuredGame& game, const std::string& level) {
    OpenShift(game, level);
    game.Do("serve");
    const double first = PeakMegabytes();
    for (int i = 0; i < 50; ++i) {
        game.Do("debug Restart");
        game.Do("until event levelReady");
        game.Do("serve 20");
    }
    Report("peakMB", first);
    Report("growthPercent", 100 * (PeakMegabytes() / first - 1));
}

const bool added = AddGameMeasure("Serve", ServeShift, kLevels) &&
                   AddGameMeasure("Draw", DrawShift<0>, {kBusiestLevel}) &&
                   AddGameMeasure("DrawAntiAliased", DrawShift<4>, {kBusiestLevel}) &&
                   AddGameMeasure("Crowd", QuadrupleGuests, {kBusiestLevel}) &&
                   AddGameMeasure("Start", ShowFirstFrame, {"Splash"}) &&
                   AddGameMeasure("Load", LoadLevel, {"Lobby1", kBusiestLevel, "Bath1"}) &&
                   AddGameMeasure("Restarts", RestartFiftyTimes, {kBusiestLevel});

}  // namespace
