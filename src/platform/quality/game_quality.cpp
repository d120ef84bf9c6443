/*
 * Applies a graphics preset by turning its three enumerators into numbers, through tables indexed
 * by enumerator. An enumerator without an entry is skipped, which leaves that setting as it was.
 */
#include "platform/quality/game_quality.h"

#include "engine/data/describe.h"
#include "engine/render/screen.h"
#include "platform/quality/performance_manager.h"

namespace {

struct Pacing {
    int framesPerSecond;
    int verticalSync;
};

// By enumerator.
constexpr int kHeights[] = {720, 1080, 1440};
// `_30` asks for 30 frames with a sync count of 2, `Free` for 120 with none.
constexpr Pacing kPacings[] = {{30, 2}, {60, 1}, {120, 0}};
constexpr int kSamples[] = {0, 2, 4, 8};

/// Null for a value outside its enumeration.
template <class T, size_t N, class E>
const T* EntryFor(const T (&table)[N], E value) {
    // A negative value turns into a huge `size_t`, so one comparison guards both ends: in a table
    // of four, 3 gives the last entry, while 4 and -1 give null.
    return static_cast<size_t>(value) < N ? &table[static_cast<size_t>(value)] : nullptr;
}

}  // namespace

REGISTER_ENUM(GameQuality::Resolution, _720p, _1080p, _1440p);
REGISTER_ENUM(GameQuality::FrameRate, _30, _60, Free);
REGISTER_ENUM(GameQuality::AntiAliasing, x0, x2, x4, x8);

void GameQuality::Describe(Type<GameQuality>& type) {
    type.Field("resolution", &GameQuality::resolution);
    type.Field("frameRate", &GameQuality::frameRate);
    type.Field("antiAliasing", &GameQuality::antiAliasing);
}
REGISTER_TYPE(GameQuality);

void GameQuality::SetQuality() const {
    if (const int* height = EntryFor(kHeights, resolution)) {
        PerformanceManager::SetResolution(*height);
    }
    if (const Pacing* pacing = EntryFor(kPacings, frameRate)) {
        PerformanceManager::SetTargetFrameRate(pacing->framesPerSecond);
        // Must follow `SetTargetFrameRate`, which sets vertical sync to 0 and would undo this.
        Screen::SetVerticalSync(pacing->verticalSync);
    }
    if (const int* samples = EntryFor(kSamples, antiAliasing)) {
        Screen::SetAntiAliasing(*samples);
    }
}

void GameQualityManager::Describe(Type<GameQualityManager>& type) {
    type.Field("gameQualities", &GameQualityManager::gameQualities);
}
REGISTER_TYPE(GameQualityManager);
