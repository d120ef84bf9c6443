#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

/// The running sum and average of the last `capacity` values. The sum is never recounted, so rounding
/// errors build up until `Reset`.
template <class T>
class Accumulator {
public:
    using Combine = std::function<T(T, T)>;
    using Divide = std::function<T(T, int)>;

    /// It is of no use without its arithmetic.
    Accumulator() { throw std::logic_error("Nope."); }
    Accumulator(Combine add, Combine sub, Divide divide, int capacity)
        : add(std::move(add)), sub(std::move(sub)), divide(std::move(divide)), capacity(capacity) {}

    void AddValue(T value) {
        if (capacity < 1) {
            throw std::out_of_range("An accumulator needs room for at least one value");
        }
        if (Count() == capacity) {
            sum = sub(sum, queue.front());
            queue.pop_front();
        }
        queue.push_back(value);
        sum = add(value, sum);
        average = divide(sum, Count());
    }

    void Reset() {
        sum = T();
        average = sum;
        queue.clear();
    }

    T Sum() const { return sum; }
    T Average() const { return average; }
    int Count() const { return static_cast<int>(queue.size()); }
    operator T() const { return average; }

private:
    Combine add;
    Combine sub;
    Divide divide;
    std::deque<T> queue;  ///< The oldest first.
    T sum{};
    T average{};
    int capacity = 0;
};

/// A running average of floats.
class FloatAccumulator : public Accumulator<float> {
public:
    explicit FloatAccumulator(int capacity)
        : Accumulator(std::plus<float>(), std::minus<float>(), std::divides<float>(), capacity) {}
};
