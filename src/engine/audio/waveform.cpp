/*
 * Turns WAV and Vorbis data into interleaved 16-bit samples at the file's own rate. `DecodeFile`
 * chooses by extension: SDL loads and converts a WAV file, and anything else is read into memory
 * whole and decoded block by block. Failures are thrown as `std::runtime_error`, while scoped
 * owners release what the libraries allocated.
 */
#include "engine/audio/waveform.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <fstream>

namespace engine {
namespace {

template <class T, class Free>
std::unique_ptr<T, Free> Owned(T* resource, Free free) {
    return {resource, free};
}

// Works like `fread` on a view that shrinks from the front. At its end it returns 0, which the
// Vorbis library takes for the end of the file. With no seek callback beside it, the stream is
// decoded in one forward pass.
size_t TakeBytes(void* to, size_t size, size_t count, void* from) {
    auto& rest = *static_cast<std::string_view*>(from);
    const size_t taken = rest.copy(static_cast<char*>(to), size * count);
    rest.remove_prefix(taken);
    return taken / size;
}

}  // namespace

void SetUpDecoding() {
    // Setting a hint replaces its text, which another thread may be reading: so it is done once.
    static const bool strict = SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    (void)strict;
}

Waveform DecodeWav(const std::filesystem::path& path) {
    SetUpDecoding();
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // `SDL_TRUE` has SDL close the file, even when loading fails.
    if (!file || !SDL_LoadWAV_RW(file, SDL_TRUE, &format, &data, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    const auto ownedData = Owned(data, SDL_FreeWAV);

    // Files with more than two channels are mixed down to stereo by the conversion.
    Waveform sound{format.freq, std::min<int>(format.channels, 2)};
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          sound.channels, sound.rate) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (size == 0) {
        return sound;
    }
    // The conversion runs in place and may need `len_mult` times the input on its way, so the
    // buffer is sized for that first and cut to the true length afterwards. The extra sample
    // covers an odd size: 1001 bytes with a multiplier of 1 give 501 samples, or 1002 bytes.
    sound.samples.resize(size_t{size} * conversion.len_mult / sizeof(int16_t) + 1);
    std::memcpy(sound.samples.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(sound.samples.data());
    conversion.len = static_cast<int>(size);
    SDL_ConvertAudio(&conversion);
    sound.samples.resize(conversion.len_cvt / sizeof(int16_t));
    return sound;
}

Waveform DecodeVorbis(std::string_view bytes) {
    OggVorbis_File file;
    if (ov_open_callbacks(&bytes, &file, nullptr, 0, {TakeBytes}) != 0) {
        throw std::runtime_error("it is not Vorbis");
    }
    // The struct itself is on the stack; `ov_clear` frees only what it holds. The owner is made
    // after opening has succeeded, since a failed open leaves nothing to clear.
    const auto ownedFile = Owned(&file, ov_clear);

    Waveform sound{static_cast<int>(ov_info(&file, -1)->rate), ov_info(&file, -1)->channels};
    std::array<int16_t, 4096> block;
    while (const long size = ov_read(&file, reinterpret_cast<char*>(block.data()), sizeof block,
                                     std::endian::native == std::endian::big, sizeof(int16_t), 1, nullptr)) {
        if (size < 0) {
            throw std::runtime_error("its data is damaged");
        }
        // An Ogg file may chain streams of different layouts, so the channel count is checked for
        // every block and not just at the start.
        if (sound.channels > 2 || ov_info(&file, -1)->channels != sound.channels) {
            throw std::runtime_error("it is neither mono nor stereo");
        }
        // `size` is in bytes: 4096 of them are 2048 samples.
        sound.samples.insert(sound.samples.end(), block.data(), block.data() + size / sizeof(int16_t));
    }
    if (sound.samples.empty()) {
        throw std::runtime_error("its data is missing");
    }
    return sound;
}

Waveform DecodeFile(const std::filesystem::path& path) {
    if (path.extension() == ".wav") {
        return DecodeWav(path);
    }
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // Tested before the allocation, because after an error `size` is the largest possible number.
    if (error || !file) {
        throw std::runtime_error("the file cannot be read");
    }
    std::string bytes(size, '\0');
    // Keeps only what was really read, in case the file has become shorter since its size was
    // taken.
    bytes.resize(file.read(bytes.data(), std::ssize(bytes)).gcount());
    return DecodeVorbis(bytes);
}

}  // namespace engine
