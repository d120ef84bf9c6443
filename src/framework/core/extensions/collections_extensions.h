#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/core/prelude.h"

/// Bounds tests and random picks on vectors and arrays. A pick from an empty one throws `std::out_of_range`.
namespace CollectionsExtensions {

template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// False for a missing list.
template <class List>
bool InRange(const std::optional<List>& list, int index) {
    return list && InRange(*list, index);
}

template <class List>
int RandomIndex(const List& list) {
    return Random().Range(0, static_cast<int>(list.size()));
}

template <class List>
typename List::value_type GetElementAtRandomIndex(const List& list) {
    return list.at(RandomIndex(list));
}

template <class List>
typename List::value_type GetRandomElementCopy(const List& list) {
    return GetElementAtRandomIndex(list);
}

template <class T>
T RemoveRandomElement(std::vector<T>& list) {
    const int index = RandomIndex(list);
    T element = std::move(list.at(index));
    list.erase(list.begin() + index);
    return element;
}

/// The element at `index`, which wraps round the end but not round the start.
template <class List>
typename List::value_type Modulo(const List& list, int index) {
    return list.at(list.empty() ? 0 : index % std::ssize(list));
}

/// A shallow copy; that of an empty optional is empty.
template <class List>
List GetCopy(const List& list) {
    return list;
}

template <class List>
std::vector<typename List::value_type> ToList(const List& list) {
    return {list.begin(), list.end()};
}

template <class T>
std::vector<T>& Swap(std::vector<T>& list, int indexA, int indexB) {
    using std::swap;
    swap(list.at(indexA), list.at(indexB));
    return list;
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        Swap(list, i, Random().Range(i, count));
    }
    return list;
}

}  // namespace CollectionsExtensions

/// Finds repeats in lists. The first occurrence stays, and empty references are never repeats.
namespace ListExtensions {

/// A reference, pointer or optional, as opposed to a plain value.
template <class T>
concept Emptiable = !std::is_arithmetic_v<T> && !std::is_enum_v<T> && std::is_constructible_v<bool, T>;

template <class T>
bool RepeatsEarlierElement(const std::vector<T>& list, size_t index) {
    if constexpr (Emptiable<T>) {
        if (!list[index]) {
            return false;
        }
    }
    const auto place = list.begin() + index;
    return std::find(list.begin(), place, *place) != place;
}

template <Emptiable T>
std::vector<T>& EmptyDuplicates(std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (RepeatsEarlierElement(list, i)) {
            list[i] = T();
        }
    }
    return list;
}

template <class T>
std::vector<T>& RemoveDuplicates(std::vector<T>& list) {
    for (size_t i = 0; i < list.size();) {
        if (RepeatsEarlierElement(list, i)) {
            list.erase(list.begin() + i);
        } else {
            ++i;
        }
    }
    return list;
}

}  // namespace ListExtensions

/// Changes of length that give a new array.
namespace ArrayExtension {

template <class T>
std::vector<T> ResizeArray(std::vector<T> oldArray, int newSize) {
    if (newSize < 0) {
        throw std::out_of_range("An array cannot have a negative length");
    }
    oldArray.resize(newSize);
    return oldArray;
}

/// Also moves the later elements down in `array` itself. An index past the end drops the last element.
template <class T>
std::vector<T> RemoveAt(std::vector<T>& array, int index) {
    const int last = static_cast<int>(array.size()) - 1;
    for (int i = index; i < last; ++i) {
        array.at(i) = array.at(i + 1);
    }
    return ResizeArray(array, last);
}

}  // namespace ArrayExtension
