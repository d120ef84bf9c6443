/*
 * Turns a path or a content node into an asset, and remembers what was loaded by path so that a
 * later request gets the same object. `AssetLoader::Load` splits the path and tries an importer, a
 * settings file or a template; `Follow` and `ReadInline` serve references and inline records.
 * Nested loads each open a `LoadBatch`, and the `OnLoaded` notices wait until the outermost one
 * closes. Content errors travel as `ContentError` up to `ReportContentErrors`, which logs them.
 * The shared `LoaderState` has no lock, so loading belongs on one thread.
 */
#include "engine/data/asset_loader.h"

#include "engine/core/log.h"
#include "engine/data/content_files.h"
#include "engine/data/object_loader.h"
#include "engine/data/reader.h"

namespace engine {
namespace {

constexpr int kLongestBaseChain = 32;
constexpr int kDeepestLoad = 200;

struct LoaderState {
    std::map<std::string, Importer, std::less<>> importers;
    // Parsed files stay for the run, because `FindSettings` hands out pointers into them; a
    // std::map leaves its elements in place as it grows.
    std::map<std::string, Node> settingsFiles;
    /// By path. A picture, for one, can be loaded as several kinds.
    std::multimap<std::string, Ref<Asset>> loaded;
    std::deque<std::function<void()>> notices;
    int batchDepth = 0;
};

LoaderState& State() {
    static auto* state = new LoaderState;
    return *state;
}

std::pair<std::string, std::string> SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {std::string(text.substr(0, at)),
            at == std::string_view::npos ? "" : std::string(text.substr(at + 1))};
}

std::string PathOf(const std::string& file, const std::string& part) {
    return part.empty() ? file : file + ":" + part;
}

/// The path that a node holds, with ":part" completed by the node's own file.
std::string WrittenPath(const Node& node) {
    std::string_view path = node.AsString();
    path.remove_prefix(path.starts_with('@') ? 1 : 0);
    if (path.starts_with(':') && node.File().ends_with(kAssetSuffix)) {
        // In the settings file of "ui/menu", "@:Title" becomes "ui/menu:Title".
        return node.File().substr(0, node.File().size() - kAssetSuffix.size()) + std::string(path);
    }
    return std::string(path);
}

const Node* SettingsFile(const std::string& file) {
    auto known = State().settingsFiles.find(file);
    if (known == State().settingsFiles.end()) {
        const std::string name = file + std::string(kAssetSuffix);
        if (!ContentFiles::Exists(name)) {
            return nullptr;
        }
        known = State().settingsFiles.emplace(file, ParseContentFile(name)).first;
    }
    return &known->second;
}

const Node* FindSettings(const std::string& file, const std::string& part) {
    const Node* root = SettingsFile(file);
    const Node* parts = root ? root->Find("$assets") : nullptr;
    if (!part.empty()) {
        return parts ? parts->Find(part) : nullptr;
    }
    // A root that has nothing but "$assets" only contains parts and is no asset itself.
    return parts && root->AsMap().size() == 1 ? nullptr : root;
}

/// The node laid over the chain of its "$base"s.
Node WithBases(const Node& node, int depth = 0) {
    const Node* basePath = node.Find("$base");
    if (!basePath) {
        return node;
    }
    if (depth > kLongestBaseChain) {
        // Bases that lead round in a circle would recurse without end; a chain that is merely too
        // long ends here as well.
        basePath->Fail("the asset is its own base");
    }
    const auto [file, part] = SplitAt(WrittenPath(*basePath), ':');
    const Node* base = FindSettings(file, part);
    if (!base) {
        basePath->Fail(Format("there is no asset '{}'", basePath->AsString()));
    }
    Node merged = WithBases(*base, depth + 1);
    // The base's name must not pass to the asset that builds on it.
    merged.Remove("$name");
    Node own = node;
    own.Remove("$base");
    // The class is kept out of the merge and set afterwards: one given here replaces the base's,
    // and without one the base's stays.
    own.Remove("$class");
    merged.Merge(own);
    if (const Node* ownClass = node.Find("$class")) {
        merged.Set(*ownClass);
    }
    return merged;
}

Ref<Asset> FindLoaded(const std::string& path, const TypeInfo& wanted) {
    const auto [first, last] = State().loaded.equal_range(path);
    for (auto entry = first; entry != last; ++entry) {
        // An entry whose asset has been destroyed tests false and is passed over, so the path can
        // be loaded anew.
        if (entry->second && entry->second->GetType().IsA(wanted)) {
            return entry->second;
        }
    }
    return {};
}

Importer ImporterFor(const std::string& file) {
    const auto found = State().importers.find(std::filesystem::path(file).extension().native());
    return found != State().importers.end() ? found->second : nullptr;
}

}  // namespace

bool ReportContentErrors(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const ContentError& error) {
        LogError(error.what());
        return false;
    }
}

Node ParseContentFile(const std::string& file) {
    const std::optional<std::string> text = ContentFiles::Read(file);
    if (!text) {
        throw ContentError(file + ": the file cannot be read");
    }
    return Node::Parse(*text, file);
}

std::string LastStep(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

LoadBatch::LoadBatch() {
    ++State().batchDepth;
}

LoadBatch::~LoadBatch() {
    if (--State().batchDepth > 0) {
        return;
    }
    // The list is emptied first, so a notice that loads more can open a batch and queue notices of
    // its own without disturbing this loop.
    for (const std::function<void()>& notify : std::exchange(State().notices, {})) {
        notify();
    }
}

void LoadBatch::WhenRead(std::function<void()> notify) {
    State().notices.push_back(std::move(notify));
}

Ref<Object> AssetLoader::Load(std::string_view path, const TypeInfo& wanted) {
    const LoadBatch batch;
    const auto [place, component] = SplitAt(path, '#');
    // "art/lamp:Arm#Light" ends up as the file "art/lamp", the part "Arm" and the component
    // "Light".
    const auto [file, part] = SplitAt(place, ':');
    Ref<Object> found;
    // Scene elements are looked for only in templates, and assets only outside them; a class that
    // is neither tries both, templates last.
    if (!wanted.IsA<SceneElement>()) {
        found = ImporterFor(file) ? Import(file, part, wanted) : LoadSettings(file, part);
    }
    if (!found && !wanted.IsA<Asset>()) {
        found = FindInTemplate(file, part, component, wanted);
    }
    // `LoadSettings` is not told the wanted class, so this check is what keeps a wrong one out.
    return found && found->GetType().IsA(wanted) ? found : nullptr;
}

Ref<Object> AssetLoader::Follow(const Node& path, const TypeInfo& wanted) {
    const std::string written = WrittenPath(path);
    Ref<Object> found;
    try {
        found = Load(written, wanted);
    } catch (const ContentError& error) {
        path.Fail(Format("cannot load '{}': {}", written, error.what()));
    }
    if (!found) {
        path.Fail(Format("there is no {} at '{}'", wanted.Name(), written));
    }
    return found;
}

Ref<Object> AssetLoader::ReadInline(const Node& node, const TypeInfo& wanted, Reader& reader) {
    const LoadBatch batch;
    const Node data = WithBases(node);
    const TypeInfo& type = Reader::ClassOf(data, wanted);
    if (!type.IsA<Asset>()) {
        node.Fail(Format("a {} is referred to by name, and cannot be written in place", type.Name()));
    }
    // Through "$base", an inline asset could hold itself without end.
    if (State().batchDepth > kDeepestLoad) {
        // Each nested load holds a batch, so `batchDepth` tells how deep the reading has gone.
        node.Fail("the asset contains itself");
    }
    const Ref<Asset> asset = Assets::Create(type);
    // A node without a key takes its class's name; a "$name" in the data replaces either one in
    // `Read`.
    asset->SetName(node.Key().empty() ? type.Name() : node.Key());
    Read(asset, data, reader);
    return asset;
}

std::vector<Ref<Object>> AssetLoader::AllLoaded(const TypeInfo& wanted) {
    std::vector<Ref<Object>> all;
    for (const auto& [path, asset] : State().loaded) {
        if (asset && asset->GetType().IsA(wanted)) {
            all.emplace_back(asset);
        }
    }
    return all;
}

Ref<Object> AssetLoader::LoadSettings(const std::string& file, const std::string& part) {
    const std::string path = PathOf(file, part);
    // Asks for any `Asset`, not for the wanted class, since a settings node makes one asset
    // whatever the caller hopes for.
    if (const Ref<Asset> known = FindLoaded(path, TypeOf<Asset>())) {
        return known;
    }
    const Node* node = FindSettings(file, part);
    if (!node) {
        return {};
    }
    const Node data = WithBases(*node);
    const Ref<Asset> asset = Assets::Create(Reader::ClassOf(data, TypeOf<Asset>()));
    asset->SetName(part.empty() ? LastStep(file) : part);
    asset->assetPath = path;
    // Listed before its fields are read, so that assets which refer to each other in a circle find
    // this one instead of loading it without end.
    State().loaded.emplace(path, asset);
    Reader reader;
    // An error in the fields is logged here and the asset is kept with what was read up to then;
    // later loads return it as it is.
    ReportContentErrors([&] { Read(asset, data, reader); });
    return asset;
}

void AssetLoader::Read(const Ref<Asset>& asset, Node data, Reader& reader) {
    if (const Node* name = data.Find("$name")) {
        asset->SetName(name->AsString());
    }
    data.Remove("$name");
    data.Remove("$assets");
    // Queued before the fields are read, so `OnLoaded` comes even if the reading throws, and comes
    // before that of assets first loaded through these fields.
    LoadBatch::WhenRead([asset] { Guarded(asset.Get(), "OnLoaded", [&] { asset->OnLoaded(); }); });
    asset->ReadFrom(data, reader);
}

Ref<Object> AssetLoader::Import(const std::string& file, const std::string& part, const TypeInfo& wanted) {
    const std::string path = PathOf(file, part);
    Ref<Asset> asset = FindLoaded(path, wanted);
    if (asset || !ContentFiles::Exists(file)) {
        return asset;
    }
    try {
        asset = ImporterFor(file)({file, part, wanted});
    } catch (const std::exception& error) {
        const std::string message = error.what();
        throw ContentError(message.starts_with(file) ? message : file + ": " + message);
    }
    // An asset that comes back with a path keeps it, and is not listed again under this one.
    if (asset && asset->assetPath.empty()) {
        asset->assetPath = path;
        State().loaded.emplace(path, asset);
        if (asset->Name().empty()) {
            asset->SetName(part.empty() ? std::filesystem::path(file).stem().native() : part);
        }
    }
    return asset;
}

void Asset::ReadFrom(const Node& node, Reader& reader) {
    reader.ReadFields(Instance::Of(*this), node);
}

void Asset::CopyFrom(const Asset& source, Copier& copier) {
    copier.CopyFields(Instance::Of(*this), Instance::Of(source));
}

Ref<Object> Assets::Load(std::string_view path, const TypeInfo& wanted) {
    Ref<Object> found;
    ReportContentErrors([&] { found = AssetLoader::Load(path, wanted); });
    return found;
}

std::vector<Ref<Object>> Assets::LoadAll(std::string_view folder, const TypeInfo& wanted) {
    std::vector<Ref<Object>> all;
    auto add = [&](const Ref<Object>& object) {
        if (object && object->GetType().IsA(wanted)) {
            all.push_back(object);
        }
    };
    for (const std::string& name : ContentFiles::List(folder, ".json")) {
        // Each file is guarded by itself, so a bad one is logged and the rest are still tried.
        ReportContentErrors([&] {
            if (name.ends_with(kTemplateSuffix) && !wanted.IsA<Asset>()) {
                const LoadBatch batch;
                add(FindInTemplate(name.substr(0, name.size() - kTemplateSuffix.size()), "", "", wanted));
            } else if (name.ends_with(kAssetSuffix) && !wanted.IsA<SceneElement>()) {
                const std::string file = name.substr(0, name.size() - kAssetSuffix.size());
                const Node* parts = SettingsFile(file)->Find("$assets");
                // This `Load` logs content errors itself, so a bad asset does not keep the file's
                // parts from being tried. A file with parts alone gives an empty reference, which
                // `add` passes over.
                add(Load(file, TypeOf<Asset>()));
                for (const Node& part : parts ? std::span(parts->AsMap()) : std::span<const Node>()) {
                    add(Load(PathOf(file, part.Key()), TypeOf<Asset>()));
                }
            }
        });
    }
    return all;
}

Ref<Asset> Assets::Create(const TypeInfo& type) {
    const std::shared_ptr<Asset> asset = type.Create<Asset>();
    if (!asset) {
        throw std::invalid_argument(Format("{} is no asset that can be created", type.Name()));
    }
    return Ref<Asset>::Unchecked(Lifetime::AdoptWhileReferenced(asset));
}

Ref<Asset> Assets::CopyAsset(const Asset& source) {
    const Ref<Asset> copy = Create(source.GetType());
    Copier copier;
    copier.Map(source, copy);
    copy->SetName(source.Name());
    copy->CopyFrom(source, copier);
    // Called at once, not queued as in `Read`, so an exception from it goes on to the caller of
    // `Copy`.
    copy->OnLoaded();
    return copy;
}

bool Assets::AddImporter(std::string_view extension, Importer importer) {
    // `emplace` leaves an existing entry alone, so the first importer added for an extension
    // stays.
    State().importers.emplace(extension, importer);
    return true;
}

}  // namespace engine
