#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Node;
class Reader;
}  // namespace engine

/// A designer's pair of bounds, both included. Content writes it as `[start, end]` or by its two fields.
template <class T>
struct MinMaxRangeBase {
    MinMaxRangeBase() = default;
    MinMaxRangeBase(T start, T end) : rangeStart(start), rangeEnd(end) {}

    static void Describe(Type<MinMaxRangeBase>& type);
    void ReadFrom(const Node& node, Reader& reader);

    bool IsInRange(T value) const { return rangeStart <= value && value <= rangeEnd; }
    T rangeMiddle() const;
    std::string ToString() const;

    /// Draws with the caller's own source of randomness.
    template <class F>
    T Roll(F&& minMaxInclusiveRandomFunction) const {
        return minMaxInclusiveRandomFunction(rangeStart, rangeEnd);
    }

    T rangeStart{};
    T rangeEnd{};
};

/// A range of floats, whose bounds may come in either order.
struct MinMaxRange : MinMaxRangeBase<float> {
    using MinMaxRangeBase::MinMaxRangeBase;

    /// A fresh draw at every call.
    float Value() const;
    MinMaxRange Clone() const { return *this; }
};

/// A range of integers.
struct MinMaxRangeInt : MinMaxRangeBase<int> {
    using MinMaxRangeBase::MinMaxRangeBase;

    /// A fresh draw at every call. Throws if the start is more than one above the end, or if the end is the
    /// largest integer.
    int Value() const;
    MinMaxRangeInt Clone() const { return *this; }
};
