#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/waveform.h"

namespace engine {

/// One file's decoding. Only `SoundDecoder` touches it until `SoundDecoder::Finish` has returned.
class SoundDecoding {
public:
    explicit SoundDecoding(std::filesystem::path file) : file(std::move(file)) {}

private:
    friend class SoundDecoder;
    enum class Stage { Queued, Running, Done };

    void Run();

    std::filesystem::path file;
    Stage stage = Stage::Queued;
    Waveform waveform;
    std::string error;  ///< Why the file cannot be read; empty if it can.
};

/// Decodes sound files on a thread of its own, in the order they were asked for, so that neither loading a
/// level nor the first use of a music holds up a frame for a whole decode. The result is the same whichever
/// thread decodes it: a sound that is wanted before the thread has come to it is decoded by whoever wants it.
class SoundDecoder {
public:
    /// Called on the main thread; the first call starts the decoding thread.
    static std::shared_ptr<SoundDecoding> Start(std::filesystem::path file);
    /// Waits for the job, or does it here if the thread has not begun it. Throws what the decoding threw, as
    /// a `std::runtime_error`, and otherwise returns the sound, which it moves out of the job.
    static Waveform Finish(SoundDecoding& job);

    ~SoundDecoder();

private:
    SoundDecoder();
    static SoundDecoder& Instance();
    void Work();

    std::mutex lock;
    std::condition_variable changed;
    /// A job whose clip has gone meanwhile is skipped.
    std::deque<std::weak_ptr<SoundDecoding>> queue;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
