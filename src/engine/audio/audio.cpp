/*
 * Plays the game's voices through an SDL device. SubmitVoices updates a shared map of players, and
 * SDL's callback has Audio::Mix add them up into each buffer. The two run on different threads, so
 * both hold the same lock while they touch the players. Opening a device is allowed to fail, and
 * the game then goes on in silence.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <mutex>

#include "engine/audio/voice.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;
/// Louder sums are bent towards full scale instead of being cut off there.
constexpr float kKnee = 0.8f;

// `lock` guards `players`. `paused` is atomic because it is set and read without the lock.
struct Output {
    SDL_AudioDeviceID device = 0;
    std::atomic<bool> paused = false;
    std::mutex lock;
    std::map<uint64_t, VoicePlayer> players;
};

Output& State() {
    // Never deleted, so it is still there for an audio callback that runs while static objects are
    // destroyed.
    static auto* output = new Output;
    return *output;
}

float Soften(float sample) {
    // Up to 0.8 a sample passes unchanged. A sum of 1.0 has an excess of 0.2 and becomes 0.8 + 0.2
    // * tanh(1), about 0.95. Louder ones approach 1 without passing it.
    const float excess = std::abs(sample) - kKnee;
    return excess > 0 ? std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample) : sample;
}

void FillBuffer(void*, Uint8* buffer, int size) {
    // SDL gives the size in bytes, while Mix wants the number of floats, left and right counted
    // separately.
    Audio::Mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

/// Longer ones are cut.
constexpr size_t kLongestLibraryMessage = 512;

// NOLINTNEXTLINE(cert-dcl50-cpp): the sound library calls it with printf's arguments.
void LogLibraryMessage(const char* file, int line, const char* function, int /*error*/, const char* format,
                       ...) {
    std::array<char, kLongestLibraryMessage> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    LogInfo(Format("The sound library says at {}:{} ({}): {}", file ? file : "", line,
                   function ? function : "", text.data()));
}

/// Left to itself, the sound library writes what it finds on a machine with no sound card to the terminal,
/// in its own words, beside the game's one clear warning. They are for a maintainer, and go to the log.
void KeepLibraryMessagesInTheLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // RTLD_NOLOAD gives a handle only if the library is already in the process. Otherwise there is
    // no handler to set.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (auto* setHandler =
            library ? reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))
                    : nullptr) {
        setHandler(&LogLibraryMessage);
    }
}

}  // namespace

void Audio::OpenDevice() {
    if (State().device) {
        return;
    }
    const SDL_AudioSpec format{
        .freq = kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = kBufferFrames,
        .callback = FillBuffer,
    };
    // Before SDL starts its audio, since the search for a driver and device can already cause
    // messages.
    KeepLibraryMessagesInTheLog();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    State().device = hasDriver ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (State().device) {
        // SDL opens a device paused, and the callbacks start with this call.
        SDL_PauseAudioDevice(State().device, 0);
        return;
    }
    LogWarning(Format("There is no sound device, so the game is silent: {}", SDL_GetError()));
    // Only a successful start is undone, as SDL counts the starts and stops of a subsystem.
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Audio::CloseDevice() {
    if (State().device) {
        // Clearing the device makes a second call do nothing and lets OpenDevice open one again.
        SDL_CloseAudioDevice(std::exchange(State().device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::IsPaused() {
    return State().paused;
}

void Audio::SetPaused(bool value) {
    State().paused = value;
}

void Audio::Mix(std::span<float> samples) {
    // Players add to what is there, so the buffer must start silent.
    std::ranges::fill(samples, 0.f);
    const std::scoped_lock locked(State().lock);
    for (auto& [id, player] : State().players) {
        player.AddTo(samples, IsPaused());
    }
    // Softening comes after the sum, because voices that are quiet alone can be too loud together.
    std::ranges::transform(samples, samples.begin(), Soften);
}

void SubmitVoices(std::span<const Voice> voices) {
    // Held throughout, so that Mix never meets a player that is released here but about to be
    // followed again below.
    const std::scoped_lock locked(State().lock);
    for (auto& [id, player] : State().players) {
        player.Release();
    }
    for (const Voice& voice : voices) {
        // A known id keeps its player, and only a new one gets one made. Both then follow the
        // voice.
        State().players.try_emplace(voice.id, voice).first->second.Follow(voice);
    }
    // A player whose voice is gone stays while it still sounds. One that is silent but still
    // submitted stays too, or the next call would start it afresh.
    std::erase_if(State().players, [&](const auto& entry) {
        return !entry.second.IsSounding() && std::ranges::count(voices, entry.first, &Voice::id) == 0;
    });
}

}  // namespace engine
