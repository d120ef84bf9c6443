#include "framework/core/math/min_max_range.h"

#include "engine/data/describe.h"
#include "framework/core/math/core_math.h"

template <class T>
void MinMaxRangeBase<T>::Describe(Type<MinMaxRangeBase>& type) {
    type.Field("rangeStart", &MinMaxRangeBase::rangeStart);
    type.Field("rangeEnd", &MinMaxRangeBase::rangeEnd);
}

template <class T>
void MinMaxRangeBase<T>::ReadFrom(const Node& node, Reader& reader) {
    if (!node.IsList()) {
        reader.ReadFields(Instance::Of(*this), node);
        return;
    }
    std::array<T, 2> bounds{};
    reader.Read(bounds, node);
    rangeStart = bounds[0];
    rangeEnd = bounds[1];
}

template <class T>
T MinMaxRangeBase<T>::rangeMiddle() const {
    if constexpr (std::is_integral_v<T>) {
        return CoreMath::WrappingAdd(rangeStart, CoreMath::WrappingSub(rangeEnd, rangeStart) / 2);
    } else {
        return rangeStart + (rangeEnd - rangeStart) / 2;
    }
}

template <class T>
std::string MinMaxRangeBase<T>::ToString() const {
    return Format("MinMaxRange({}, {})", rangeStart, rangeEnd);
}

template struct MinMaxRangeBase<float>;
template struct MinMaxRangeBase<int>;
REGISTER_TYPE(MinMaxRangeBase<float>);
REGISTER_TYPE(MinMaxRangeBase<int>);
REGISTER_TYPE(MinMaxRange);
REGISTER_TYPE(MinMaxRangeInt);

float MinMaxRange::Value() const {
    return CoreMath::Lerp(rangeStart, rangeEnd, static_cast<float>(Random().Double()));
}

int MinMaxRangeInt::Value() const {
    if (rangeEnd == std::numeric_limits<int>::max() || rangeStart > rangeEnd + 1) {
        throw std::out_of_range(Format("Nothing can be drawn from {}", ToString()));
    }
    return Random().Range(rangeStart, rangeEnd + 1);
}
