#pragma once

#include "framework/core/prelude.h"

namespace QXF {

/// Visits the loaded objects of a class: assets that were loaded by path, and whatever is in a scene, active
/// or not. Templates are left alone.
template <class T = Object>
class ForEach;

template <>
class ForEach<Object> {
public:
    /// From the last found to the first. One that an earlier action destroyed is skipped.
    static std::vector<Ref<Object>> DoOnType(const TypeInfo& type,
                                             const std::function<void(const Ref<Object>&)>& action);
};

template <class T>
class ForEach {
public:
    static ForEach Do(const std::function<void(const Ref<T>&)>& action) {
        ForEach visited;
        const auto typed = [&](const Ref<Object>& object) { action(Ref<T>::Unchecked(object)); };
        std::ranges::transform(ForEach<>::DoOnType(TypeOf<T>(), typed), std::back_inserter(visited.array),
                               Ref<T>::Unchecked);
        return visited;
    }

    std::vector<Ref<T>> array;  ///< In the order in which they were found.
};

}  // namespace QXF
