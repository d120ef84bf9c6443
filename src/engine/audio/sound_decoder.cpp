#include "engine/audio/sound_decoder.h"

#include <SDL.h>

namespace engine {

void SoundDecoding::Run() {
    try {
        waveform = DecodeFile(file);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
}

std::shared_ptr<SoundDecoding> SoundDecoder::Start(std::filesystem::path file) {
    auto job = std::make_shared<SoundDecoding>(std::move(file));
    SoundDecoder& decoder = Instance();
    {
        const std::scoped_lock locked(decoder.lock);
        decoder.queue.push_back(job);
    }
    decoder.changed.notify_all();
    return job;
}

Waveform SoundDecoder::Finish(SoundDecoding& job) {
    SoundDecoder& decoder = Instance();
    std::unique_lock locked(decoder.lock);
    if (job.stage == SoundDecoding::Stage::Queued) {
        // Its entry in the queue is skipped once this job is no longer queued.
        job.stage = SoundDecoding::Stage::Running;
        locked.unlock();
        job.Run();
        locked.lock();
        job.stage = SoundDecoding::Stage::Done;
    }
    decoder.changed.wait(locked, [&] { return job.stage == SoundDecoding::Stage::Done; });
    if (!job.error.empty()) {
        throw std::runtime_error(job.error);
    }
    return std::move(job.waveform);
}

SoundDecoder::SoundDecoder() {
    // Before the thread starts, so that it never changes what the main thread may be reading.
    SetUpDecoding();
    thread = std::thread([this] {
        Work();
        // The sound library keeps its error messages for each thread, and frees them only when asked.
        SDL_TLSCleanup();
    });
}

SoundDecoder::~SoundDecoder() {
    {
        const std::scoped_lock locked(lock);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

SoundDecoder& SoundDecoder::Instance() {
    // Destroyed at exit, which waits for the decode at hand and drops the rest.
    static SoundDecoder decoder;
    return decoder;
}

void SoundDecoder::Work() {
    std::unique_lock locked(lock);
    while (true) {
        changed.wait(locked, [&] { return stopping || !queue.empty(); });
        if (stopping) {
            return;
        }
        const std::shared_ptr<SoundDecoding> job = queue.front().lock();
        queue.pop_front();
        if (!job || job->stage != SoundDecoding::Stage::Queued) {
            continue;
        }
        job->stage = SoundDecoding::Stage::Running;
        locked.unlock();
        job->Run();
        locked.lock();
        job->stage = SoundDecoding::Stage::Done;
        changed.notify_all();
    }
}

}  // namespace engine
