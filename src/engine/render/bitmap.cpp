#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/core/format.h"

namespace engine {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

template <class T>
T Checked(T handle) {
    if (!handle) {
        throw std::runtime_error(SDL_GetError());
    }
    return handle;
}

Stream StreamOf(std::string_view bytes) {
    return Checked(Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))));
}

char* RowOf(SDL_Surface& surface, int rowFromBottom) {
    return static_cast<char*>(surface.pixels) + ptrdiff_t{surface.h - 1 - rowFromBottom} * surface.pitch;
}

Bitmap FromSurface(Surface loaded) {
    const bool fits = loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded.get());
    const Surface surface =
        fits ? std::move(loaded)
             : Checked(Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    Bitmap bitmap({surface->w, surface->h});
    if (bitmap.pixels.empty()) {
        throw std::runtime_error("the picture is empty");
    }
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), surface->w * sizeof(Color32));
    }
    return bitmap;
}

Bitmap Rasterised(std::string_view document, Vector2Int size) {
    return FromSurface(Checked(Surface(IMG_LoadSizedSVG_RW(StreamOf(document).get(), size.x, size.y))));
}

/// A large picture is drawn in bands of about this many pixels, each on a thread of its own.
constexpr int kBandPixels = 1 << 17;
constexpr int kMostBands = 8;

/// The start tag of a document's root, and the part of its own space that it shows at its size.
struct SvgRoot {
    size_t begin = 0;
    size_t end = 0;
    Vector2 size;
    Vector4 view;
    std::string otherAttributes;
};

/// Only a root whose view keeps its proportions can be cut into bands, and only in a document whose lengths
/// are all in its own units: a length in percent, or an inner view, would follow each band's view.
std::optional<SvgRoot> ReadRoot(std::string_view document) {
    SvgRoot root;
    if (document.find('%') != std::string_view::npos) {
        return std::nullopt;
    }
    root.begin = document.find("<svg");
    root.end = root.begin == std::string_view::npos ? root.begin : document.find('>', root.begin);
    if (root.end == std::string_view::npos || document[root.end - 1] == '/') {
        return std::nullopt;
    }
    if (document.find("<svg", root.end) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string tag(document.substr(root.begin + 4, root.end - root.begin - 4));
    // Kept to the end, as a band still being drawn at exit may be reading a document.
    static const auto* attribute = new std::regex(R"re(([\w:.-]+)\s*=\s*("[^"]*"|'[^']*'))re");
    std::optional<Vector4> view;
    for (std::sregex_iterator at(tag.begin(), tag.end(), *attribute), end; at != end; ++at) {
        const std::string name = (*at)[1];
        std::string value = at->str(2).substr(1, at->length(2) - 2);
        std::ranges::replace(value, ',', ' ');
        if (name == "width" || name == "height") {
            float& side = root.size[name == "height"];
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), side);
            if (error != std::errc() || !(side > 0) ||
                !(std::string_view(rest) == "" || std::string_view(rest) == "px")) {
                return std::nullopt;
            }
        } else if (name == "viewBox") {
            Vector4 box;
            std::istringstream numbers(value);
            numbers.imbue(std::locale::classic());
            if (!(numbers >> box[0] >> box[1] >> box[2] >> box[3])) {
                return std::nullopt;
            }
            view = box;
        } else if (name == "preserveAspectRatio") {
            return std::nullopt;
        } else {
            root.otherAttributes += " " + at->str();
        }
    }
    if (!(root.size.x > 0 && root.size.y > 0)) {
        return std::nullopt;
    }
    root.view = view.value_or(Vector4(0, 0, root.size));
    constexpr float kSameProportions = 1e-4f;
    const float stretch = (root.view[2] / root.size.x) / (root.view[3] / root.size.y);
    if (!(std::abs(stretch - 1) < kSameProportions)) {
        return std::nullopt;
    }
    root.end += 1;
    return root;
}

/// Draws the picture in horizontal bands at once, as the whole would be drawn at `size`. Nothing if it
/// cannot.
std::optional<Bitmap> RasterisedInBands(std::string_view document, Vector2Int size) {
    const std::optional<SvgRoot> root = ReadRoot(document);
    const int threads = static_cast<int>(std::min<unsigned>(std::thread::hardware_concurrency(), kMostBands));
    const int bands = std::min(size.x * size.y / kBandPixels, threads);
    if (!root || bands < 2) {
        return std::nullopt;
    }
    // The whole is made as large as fits, in its proportions.
    const double scale = std::min(size.x / double{root->size.x}, size.y / double{root->size.y});
    const int rows = std::min(size.y, static_cast<int>(std::lround(root->size.y * scale)));
    const double unitsPerRow = root->view[3] / (root->size.y * scale);
    std::vector<std::optional<Bitmap>> drawn(bands);
    try {
        std::vector<std::jthread> workers;
        for (int band = 0; band < bands; ++band) {
            workers.emplace_back([&, band] {
                try {
                    const int top = rows * band / bands;
                    const int height = rows * (band + 1) / bands - top;
                    const std::string banded = Format(
                        R"({}<svg{} width="{:.9g}" height="{:.9g}" viewBox="{:.9g} {:.9g} {:.9g} {:.9g}">{})",
                        document.substr(0, root->begin), root->otherAttributes, root->size.x, height / scale,
                        root->view[0], root->view[1] + top * unitsPerRow, root->view[2], height * unitsPerRow,
                        document.substr(root->end));
                    Bitmap bitmap = Rasterised(banded, {size.x, height});
                    // Rounding may leave a row over, below the band.
                    if (bitmap.size.y >= height) {
                        drawn[band] = std::move(bitmap);
                    }
                } catch (const std::exception&) {
                    // The band stays empty: the whole is drawn instead, and tells what is wrong.
                }
            });
        }
    } catch (const std::system_error&) {
        // No more threads: those started have been joined, and the whole is drawn on this one.
        return std::nullopt;
    }
    if (!std::ranges::all_of(drawn, [](const auto& band) { return band.has_value(); })) {
        return std::nullopt;
    }
    const int width = std::ranges::min(drawn, {}, [](const auto& band) { return band->size.x; })->size.x;
    Bitmap bitmap({width, rows});
    for (int band = 0, top = 0; band < bands; ++band) {
        Bitmap& part = *drawn[band];
        const int height = rows * (band + 1) / bands - top;
        // Both keep their bottom row first.
        for (int row = 0; row < height; ++row) {
            std::copy_n(&part.At(0, part.size.y - 1 - row), width, &bitmap.At(0, rows - 1 - top - row));
        }
        top += height;
    }
    return bitmap;
}

}  // namespace

Color32 Color32::From(Color color) {
    auto byte = [](float channel) {
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream = StreamOf(bytes);
    const auto load = IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW
                      : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW
                                                : nullptr;
    if (!load) {
        throw std::runtime_error("neither a PNG nor a JPEG picture");
    }
    return FromSurface(Checked(Surface(load(stream.get()))));
}

Bitmap Bitmap::FromSvg(std::string_view document, Vector2Int size) {
    std::optional<Bitmap> banded = RasterisedInBands(document, size);
    return banded ? std::move(*banded) : Rasterised(document, size);
}

std::string Bitmap::EncodePng() const {
    const Surface surface =
        Checked(Surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32)));
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(RowOf(*surface, y), &pixels[size_t(y) * size.x], size.x * sizeof(Color32));
    }
    // More than the worst that compression can do.
    std::string bytes(pixels.size() * 5 + size.y + 4096, '\0');
    const Stream stream = Checked(Stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()))));
    Checked(IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0);
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    if (!(file << EncodePng() << std::flush)) {
        if (file.is_open() && std::filesystem::is_regular_file(path)) {
            std::filesystem::remove(path);
        }
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace engine
