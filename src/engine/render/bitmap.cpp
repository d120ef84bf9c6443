#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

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
    return FromSurface(Checked(Surface(IMG_LoadSizedSVG_RW(StreamOf(document).get(), size.x, size.y))));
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
