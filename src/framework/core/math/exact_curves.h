#pragma once

#include <memory>
#include <vector>

#include "framework/core/math/rational.h"

/// A keyframed Hermite curve in fractions. It holds its end values outside its keys.
class RationalAnimationCurve {
public:
    struct Keyframe {
        Rational time;
        Rational value;
        Rational inTangent;
        Rational outTangent;
    };

    /// In ascending time, and shared with the caller. Throws `std::invalid_argument` for fewer than two.
    explicit RationalAnimationCurve(std::shared_ptr<const std::vector<Keyframe>> keyframes);

    Keyframe GetFirstKey() const { return keys->at(0); }
    Keyframe GetLastKey() const { return keys->at(keys->size() - 1); }
    Rational Evaluate(Rational time) const;
    /// `t` runs from 0 to 1 between the two keys.
    static Rational Evaluate(Rational t, const Keyframe& keyframe0, const Keyframe& keyframe1);

private:
    std::shared_ptr<const std::vector<Keyframe>> keys;
};

/// A keyframed Hermite curve in integers. It holds its end values outside its keys.
class IntegerAnimationCurve {
public:
    struct Keyframe {
        int time = 0;
        int value = 0;
        int inTangent = 0;   ///< Thousandths of value per unit of time.
        int outTangent = 0;  ///< Likewise.
    };

    /// In ascending time, and shared with the caller. Throws `std::invalid_argument` for fewer than two.
    explicit IntegerAnimationCurve(std::shared_ptr<const std::vector<Keyframe>> keyframes);

    Keyframe GetFirstKey() const { return keys->at(0); }
    Keyframe GetLastKey() const { return keys->at(keys->size() - 1); }
    /// Throws `std::domain_error` between two keys of the same time.
    int Evaluate(int time) const;
    /// `t` runs from 0 to 1000 between the two keys.
    static int Evaluate(int t, const Keyframe& keyframe0, const Keyframe& keyframe1);

private:
    std::shared_ptr<const std::vector<Keyframe>> keys;
};
