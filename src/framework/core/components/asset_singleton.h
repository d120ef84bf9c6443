#pragma once

#include "framework/core/prelude.h"

/// The content folder of an asset singleton: `type.Annotate(AssetSingletonFolderAttribute{"Parameters"})`.
struct AssetSingletonFolderAttribute {
    std::string folder;
};

/// The part of `AssetSingleton` that does not depend on its class.
class AssetSingletonBase : public Asset {
protected:
    virtual void OnSingletonCreate() {}
    /// Called when `Instance` loads it, but not when `HasAsset` does.
    virtual void OnInstanceLoaded() {}

    static std::string PathOf(const TypeInfo& type);
    static void LoadInto(RefBase& instance, const TypeInfo& type);
};

/// The settings asset that is named after its class: `class Rules : public AssetSingleton<Rules>`.
template <class T>
class AssetSingleton : public AssetSingletonBase {
public:
    /// Empty, with a warning each time, if there is no such file.
    static Ref<T> Instance() {
        if (!_instance) {
            LoadInto(_instance, TypeOf<T>());
        }
        return _instance;
    }

    static bool HasAsset() {
        if (!_instance) {
            _instance = Assets::Load<T>(PathName());
        }
        return static_cast<bool>(_instance);
    }

    static std::string PathName() { return PathOf(TypeOf<T>()); }
    static void Refresh() { _instance = nullptr; }

private:
    static inline Ref<T> _instance;
};
