#pragma once

#include "framework/core/prelude.h"

/// A list of the assets in a content folder, each loaded only when it is asked for.
struct FolderContent {
    static void Describe(Type<FolderContent>& type);

    int Count() const { return static_cast<int>(names.size()); }
    /// Throws when out of range.
    template <class T>
    Ref<T> Load(int index) const {
        return Assets::Load<T>(path + "/" + names.at(index));
    }

    std::vector<std::string> names;
    std::string path;
};
