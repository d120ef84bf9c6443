#pragma once

#include "engine/data/type_info.h"

/// Enumerations as bit masks.
namespace EnumExtensions {

template <class T>
constexpr bool IsSet(int mask, T value) {
    return (mask & static_cast<int>(value)) != 0;
}

template <class T>
constexpr bool IsBelowOrEquals(int mask, T value) {
    return mask <= static_cast<int>(value);
}

template <class T>
constexpr int SetBitMask(int mask, T value) {
    return mask | static_cast<int>(value);
}

template <class T>
constexpr int UnSetBitMask(int mask, T value) {
    return mask & ~static_cast<int>(value);
}

/// Every enumerator that `REGISTER_ENUM` names for `T`.
template <class T>
int SetAllBit() {
    int mask = 0;
    for (const auto& enumerator : engine::TypeOf<T>().Enumerators()) {
        mask |= enumerator.value;
    }
    return mask;
}

/// A set of `T`'s flags; all of them by default.
template <class T>
struct EnumMask {
    EnumMask() : mask(SetAllBit<T>()) {}
    explicit EnumMask(T value) : mask(static_cast<int>(value)) {}

    bool IsSet(T value) const { return EnumExtensions::IsSet(mask, value); }
    bool IsBelowOrEquals(T value) const { return EnumExtensions::IsBelowOrEquals(mask, value); }

    int mask;
};

}  // namespace EnumExtensions
