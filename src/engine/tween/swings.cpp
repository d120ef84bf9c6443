/*
 * Makes punches and shakes as lists of offsets that start and end at zero. `StartSwings` fills the
 * list from a peak function, and `Swings` moves from one offset to the next as the tween runs. The
 * offsets are applied through a `Rest`, shared by the swings of one property of one transform, so
 * overlapping swings return to the same value.
 */
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"

namespace engine {
namespace {

// Bounds the list of offsets: 10 swings a second for 200 seconds would make 2000, and are held to
// 1000.
constexpr int kMostSwings = 1000;

// `Rest` keeps a reference to one of these and compares addresses, so pass the constants below and
// not copies.
struct Property {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property kPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};

/// The value that all the swings of one property of one transform return to.
class Rest {
public:
    static std::shared_ptr<Rest> Of(const Ref<Transform>& target, const Property& property);

    Rest(const Ref<Transform>& target, const Property& property) : target(target), property(property) {}

    // Offsets of overlapping swings do not add up; the last call shows. With rest 5 and offset 2
    // it writes 7. If 7 is still there next time, the rest stays 5; if something else wrote 10,
    // the rest becomes 10, for that axis alone.
    void ShowOffset(Vector3 offset) {
        const Vector3 current = std::invoke(property.get, *target);
        for (int axis = 0; axis < 3; ++axis) {
            if (!shown || current[axis] != (*shown)[axis]) {
                value[axis] = current[axis];
            }
        }
        std::invoke(property.set, *target, value + offset);
        // Read back because the comparison above is exact: a value that the property returns
        // slightly changed would pass for an outside write.
        shown = std::invoke(property.get, *target);
    }

private:
    Ref<Transform> target;
    const Property& property;
    Vector3 value;
    // Empty before the first offset, which then takes the present value as the rest.
    std::optional<Vector3> shown;
};

// The list holds weak pointers, so a rest lasts as long as some swing uses it, and a later swing
// reads a new one. Expired entries go first, which is why `lock` is not checked in the loop.
std::shared_ptr<Rest> Rest::Of(const Ref<Transform>& target, const Property& property) {
    static auto* rests = new std::vector<std::weak_ptr<Rest>>;
    std::erase_if(*rests, [](const std::weak_ptr<Rest>& rest) { return rest.expired(); });
    for (const std::weak_ptr<Rest>& known : *rests) {
        const std::shared_ptr<Rest> rest = known.lock();
        if (rest->target == target && &rest->property == &property) {
            return rest;
        }
    }
    const auto rest = std::make_shared<Rest>(target, property);
    rests->push_back(rest);
    return rest;
}

/// Goes through a list of offsets from the rest, at equal times.
class Swings : public TweenEffect {
public:
    Swings(std::shared_ptr<Rest> rest, std::vector<Vector3> offsets)
        : rest(std::move(rest)), offsets(std::move(offsets)) {}

    void Apply(float progress) override {
        const int last = static_cast<int>(offsets.size()) - 1;
        const float place = Clamp01(progress) * last;
        // With 5 offsets, progress 0.625 gives place 2.5: from offset 2 to 3, eased to 0.75 of the
        // way. At progress 1 the limit picks the last pair with share 1, and stays inside the
        // list.
        const int swing = std::min(TruncateToInt(place), last - 1);
        rest->ShowOffset(Lerp(offsets[swing], offsets[swing + 1], Eased(Ease::OutQuad, place - swing)));
    }

    void Abandon() override { rest->ShowOffset({}); }

private:
    std::shared_ptr<Rest> rest;
    std::vector<Vector3> offsets;
};

/// `peak` is given the number of a swing, and the share of its strength that fading would leave.
template <class Peak>
Tween StartSwings(const Ref<Transform>& target, const Property& property, float seconds, int vibrato,
                  Peak peak) {
    const int count = Clamp(TruncateToInt(vibrato * seconds), 2, kMostSwings);
    std::vector<Vector3> offsets(count + 1);
    // The first and last offsets stay zero. For a count of 5, offsets 1 to 4 get the strengths 1,
    // 0.8, 0.6 and 0.4.
    for (int swing = 0; swing < count - 1; ++swing) {
        offsets[swing + 1] = peak(swing, 1 - static_cast<float>(swing) / count);
    }
    auto swings = std::make_unique<Swings>(Rest::Of(target, property), std::move(offsets));
    // Each swing is eased by itself; the default ease on top would make their times unequal.
    return Tween::Start(target, seconds, std::move(swings)).WithEase(Ease::Linear);
}

Tween Punch(const Ref<Transform>& target, const Property& property, Vector3 amount, float seconds,
            int vibrato, float elasticity) {
    return StartSwings(target, property, seconds, vibrato, [&](int swing, float left) {
        // Amount 1 and elasticity 0.5 over a count of 5 give 1, -0.4, 0.6 and -0.2.
        return amount * left * (swing % 2 == 0 ? 1 : -elasticity);
    });
}

}  // namespace

Tween PunchScale(const Ref<Transform>& target, Vector3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(target, kScale, amount, seconds, vibrato, elasticity);
}

Tween PunchPosition(const Ref<Transform>& target, Vector3 amount, float seconds, int vibrato,
                    float elasticity) {
    return Punch(target, kPosition, amount, seconds, vibrato, elasticity);
}

Tween ShakePosition(const Ref<Transform>& target, float seconds, const Shake& shake) {
    static RandomSource random;
    float degrees = random.Range(0.f, 360.f);
    return StartSwings(target, kPosition, seconds, shake.vibrato, [&](int, float left) {
        // Each direction builds on the last: half a turn, give or take the randomness. With
        // randomness 0 it swings along one line.
        degrees += 180 + random.Range(-shake.randomness, shake.randomness);
        return AngleAxis(degrees, kForward) * kRight * shake.strength * (shake.fadesOut ? left : 1);
    });
}

}  // namespace engine
