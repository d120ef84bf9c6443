#pragma once

#include "engine/core/object.h"
#include "engine/data/type_info.h"

namespace engine {

/// A named, shared piece of data: settings, a picture, a sound. Changeable in memory, never written back.
/// One loaded by path stays for the run. One made at run time, or written inline in content, is destroyed
/// at the end of the first frame in which no `Ref` points to it.
class Asset : public Object {
public:
    /// The path that it was loaded by; empty for any other.
    const std::string& AssetPath() const { return assetPath; }
    std::string DebugPath() const override { return assetPath.empty() ? Name() : assetPath; }

protected:
    /// Reads the described fields. Kinds with a format of their own override it; keys that begin with '$'
    /// are the loader's.
    virtual void ReadFrom(const Node& node, Reader& reader);
    /// Copies the described fields of `source`, which is of the same class.
    virtual void CopyFrom(const Asset& source, Copier& copier);
    /// After its data, and that of everything loaded along with it, has been read; also after a copy.
    virtual void OnLoaded() {}

private:
    friend class Assets;
    friend class AssetLoader;

    std::string assetPath;
};

/// What an importer is asked for. "figures/head.glb:Eye" has the file "figures/head.glb" and the part "Eye".
struct ImportRequest {
    std::string file;
    std::string part;
    const TypeInfo& wanted;
};

/// Makes an asset (with `Assets::Create`) from a file that exists, or throws. Heavy data should be read on
/// first use: loading one settings asset loads all that it refers to.
using Importer = Ref<Asset> (*)(const ImportRequest& request);

class Assets {
public:
    /// The asset or template at `path` ("Parameters/GameParameters", "art/ui/star.svg", "templates/lamp");
    /// for a component class, that component of the template's root. Empty, with nothing logged, if there is
    /// no such file or it holds no `T`.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>::Unchecked(Load(path, TypeOf<T>()));
    }
    static Ref<Object> Load(std::string_view path, const TypeInfo& wanted);

    /// Every settings asset and template in and below `folder` that is a `T`, sorted by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& object : LoadAll(folder, TypeOf<T>())) {
            found.push_back(Ref<T>::Unchecked(object));
        }
        return found;
    }
    static std::vector<Ref<Object>> LoadAll(std::string_view folder, const TypeInfo& wanted);

    template <class T, class... Args>
    static Ref<T> Create(Args&&... args) {
        return Ref<T>::Unchecked(
            Lifetime::AdoptWhileReferenced(std::shared_ptr<T>(new T(std::forward<Args>(args)...))));
    }
    static Ref<Asset> Create(const TypeInfo& type);

    /// Keeps the name, copies inline records and lists, and shares referenced assets.
    template <class T>
    static Ref<T> Copy(const Ref<T>& source) {
        return Ref<T>::Unchecked(CopyAsset(*source));
    }

    /// `extension` is like ".svg". Returns true, so that it can initialise a static.
    static bool AddImporter(std::string_view extension, Importer importer);

private:
    static Ref<Asset> CopyAsset(const Asset& source);
};

}  // namespace engine
