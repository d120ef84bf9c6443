#include "game/characters/space/walk_round.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// How much farther out than the kept room the detour's corners go, so that the walk keeps clear of it.
constexpr float kMargin = 0.1f;
/// A walk goes round no more figures than this: past it, the room is too full to pass anyway.
constexpr int kMostDetours = 6;
constexpr float kEpsilon = 1e-4f;

/// The sides of the room kept round a figure, in turn round it: in front, to the right, behind, to the left.
enum Side { kFront, kRight, kBehind, kLeft };

}  // namespace

struct WalkRound::Room {
    float left, right, front, back;

    explicit Room(Vector3 figure)
        : left(figure.x - WalkRound::kAcross),
          right(figure.x + WalkRound::kAcross),
          front(figure.z - WalkRound::kDeep),
          back(figure.z + WalkRound::kDeep) {}

    Room(float left, float right, float front, float back)
        : left(left), right(right), front(front), back(back) {}

    Room Grown(float by) const { return {left - by, right + by, front - by, back + by}; }
    float Middle() const { return (front + back) / 2; }

    bool Meets(const Room& other) const {
        return left <= other.right && other.left <= right && front <= other.back && other.front <= back;
    }

    void Take(const Room& other) {
        left = std::min(left, other.left);
        right = std::max(right, other.right);
        front = std::min(front, other.front);
        back = std::max(back, other.back);
    }

    bool Holds(Vector3 point) const {
        return point.x > left && point.x < right && point.z > front && point.z < back;
    }

    /// Where the stretch is inside the room, as shares of the way from `from` to `to`.
    std::optional<std::pair<float, float>> Inside(Vector3 from, Vector3 to) const {
        float enter = 0;
        float leave = 1;
        const std::array<std::pair<float, float>, 4> limits{{{-(to.x - from.x), from.x - left},
                                                             {to.x - from.x, right - from.x},
                                                             {-(to.z - from.z), from.z - front},
                                                             {to.z - from.z, back - from.z}}};
        for (const auto& [towards, room] : limits) {
            if (std::abs(towards) < kEpsilon) {
                if (room <= 0) {
                    return std::nullopt;
                }
                continue;
            }
            const float share = room / towards;
            if (towards < 0) {
                enter = std::max(enter, share);
            } else {
                leave = std::min(leave, share);
            }
        }
        return leave - enter > kEpsilon ? std::optional(std::pair(enter, leave)) : std::nullopt;
    }

    /// The side that a point on or in the room is nearest to.
    Side NearestSide(Vector3 point) const {
        const std::array<float, 4> away{std::abs(point.z - front), std::abs(point.x - right),
                                        std::abs(point.z - back), std::abs(point.x - left)};
        return static_cast<Side>(std::ranges::min_element(away) - away.begin());
    }

    /// The corner between a side and the next one round.
    Vector3 CornerAfter(int side, float height) const {
        switch ((side % 4 + 4) % 4) {
            case Side::kFront:
                return {right, height, front};
            case Side::kRight:
                return {right, height, back};
            case Side::kBehind:
                return {left, height, back};
            default:
                return {left, height, front};
        }
    }
};

WalkRound::Buffers::Buffers() = default;
WalkRound::Buffers::~Buffers() = default;

namespace {

using Room = WalkRound::Room;

float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

/// Into `walk`, the walk from `from` straight through each of `through` to `to`; false if it leaves the
/// floor.
bool WalkThrough(Vector3 from, const std::vector<Vector3>& through, Vector3 to,
                 const WalkRound::Straight& straight, std::vector<Vector3>& walk) {
    walk.clear();
    walk.push_back(from);
    walk.insert(walk.end(), through.begin(), through.end());
    walk.push_back(to);
    for (size_t i = 1; i < walk.size(); ++i) {
        if (!straight(walk[i - 1], walk[i])) {
            return false;
        }
    }
    return true;
}

/// The rooms kept round those who stay put, those that meet made one: a walk does not pass between two
/// whose rooms touch, as along a row of seats or a line, but round them all.
void Rooms(std::span<const Vector3> figures, std::vector<Room>& rooms) {
    rooms.clear();
    for (const Vector3& figure : figures) {
        rooms.emplace_back(figure);
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rooms.size() && !merged; ++i) {
            for (size_t k = i + 1; k < rooms.size() && !merged; ++k) {
                if (rooms[i].Meets(rooms[k])) {
                    rooms[i].Take(rooms[k]);
                    rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(k));
                    merged = true;
                }
            }
        }
    }
}

/// Into `best`, the way round a room for a stretch that crosses it: in front where the floor allows, else the
/// shorter way. False when there is none.
bool Detour(Vector3 from, Vector3 to, const Room& room, const WalkRound::Straight& straight,
            std::array<std::vector<Vector3>, 2>& ways, std::vector<Vector3>& trial,
            std::vector<Vector3>& best) {
    const std::optional<std::pair<float, float>> inside = room.Inside(from, to);
    best.clear();
    if (!inside) {
        // A path that bent into the room and out again: straight across is clear of it.
        if (!straight(from, to)) {
            return false;
        }
        best.push_back(from);
        best.push_back(to);
        return true;
    }
    const Side enters = room.NearestSide(from + (to - from) * inside->first);
    const Side leaves = room.NearestSide(from + (to - from) * inside->second);
    const Room corners = room.Grown(kMargin);
    ways[0].clear();
    ways[1].clear();
    size_t count = 2;
    if (enters == leaves) {
        // Along one side: by its two ends, in the order of the walk.
        ways[0].push_back(corners.CornerAfter(enters - 1, from.y));
        ways[0].push_back(corners.CornerAfter(enters, from.y));
        const Vector3 along = to - from;
        if (Dot(ways[0][1] - ways[0][0], along) < 0) {
            std::swap(ways[0][0], ways[0][1]);
        }
        count = 1;
    } else {
        for (int side = enters; (side - leaves) % 4 != 0; ++side) {
            ways[0].push_back(corners.CornerAfter(side, from.y));
        }
        for (int side = enters; (side - leaves) % 4 != 0; --side) {
            ways[1].push_back(corners.CornerAfter(side - 1, from.y));
        }
    }
    bool found = false;
    int bestBehind = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::vector<Vector3>& way = ways[i];
        if (!WalkThrough(from, way, to, straight, trial)) {
            continue;
        }
        const int behind = static_cast<int>(
            std::ranges::count_if(way, [&](const Vector3& corner) { return corner.z > room.Middle(); }));
        if (!found || behind < bestBehind || (behind == bestBehind && Length(trial) < Length(best))) {
            best.swap(trial);
            bestBehind = behind;
            found = true;
        }
    }
    return found;
}

}  // namespace

bool WalkRound::Crosses(Vector3 from, Vector3 to, Vector3 figure) {
    return Room(figure).Inside(from, to).has_value();
}

std::vector<Vector3> WalkRound::Corners(std::vector<Vector3> corners, std::span<const Vector3> stayingPut,
                                        const Straight& straight) {
    Buffers buffers;
    Corners(corners, stayingPut, straight, buffers);
    return corners;
}

void WalkRound::Corners(std::vector<Vector3>& corners, std::span<const Vector3> stayingPut,
                        const Straight& straight, Buffers& buffers) {
    if (corners.size() < 2) {
        return;
    }
    std::vector<Vector3>& others = buffers.others;
    others.clear();
    for (const Vector3& figure : stayingPut) {
        if (!Room(figure).Holds(corners.back())) {
            others.push_back(figure);
        }
    }
    std::vector<Room>& around = buffers.rooms;
    Rooms(others, around);
    for (int detours = 0; detours < kMostDetours && !around.empty(); ++detours) {
        // The first room met along the walk.
        std::optional<std::tuple<size_t, float, size_t>> met;
        for (size_t i = 0; i + 1 < corners.size(); ++i) {
            for (size_t k = 0; k < around.size(); ++k) {
                const std::optional<std::pair<float, float>> inside =
                    around[k].Inside(corners[i], corners[i + 1]);
                if (inside && (!met || i < std::get<0>(*met) ||
                               (i == std::get<0>(*met) && inside->first < std::get<1>(*met)))) {
                    met = {i, inside->first, k};
                }
            }
            if (met) {
                break;
            }
        }
        if (!met) {
            break;
        }
        const auto [stretch, share, room] = *met;
        // The detour goes on to the first corner out of the room: a path may turn inside it.
        size_t last = stretch + 1;
        while (last + 1 < corners.size() && around[room].Holds(corners[last])) {
            ++last;
        }
        const bool detoured = Detour(corners[stretch], corners[last], around[room], straight, buffers.ways,
                                     buffers.trial, buffers.best);
        // Gone round, or not to be: either way that room is done with.
        around.erase(around.begin() + static_cast<std::ptrdiff_t>(room));
        if (!detoured) {
            continue;
        }
        std::vector<Vector3>& walk = buffers.walk;
        walk.assign(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(stretch));
        walk.insert(walk.end(), buffers.best.begin(), buffers.best.end());
        walk.insert(walk.end(), corners.begin() + static_cast<std::ptrdiff_t>(last) + 1, corners.end());
        corners.swap(walk);
    }
}
