/*
 * Plays a Theora video across a camera's view, with its sound on an `AudioSource` of its own.
 * `Prepare` opens the file, `Play` starts the clock, and `OnUpdate` moves it on and lets `CatchUp`
 * decode what has come due; `Draw` uploads the latest picture. Opening and decoding go through
 * `Attempt`, which turns an exception into a logged error and a stopped player.
 */
#include "engine/audio/video_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/theora_reader.h"
#include "engine/audio/waveform.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/content_files.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// Far enough behind the near plane that rounding does not clip the picture.
constexpr float kPictureDepth = 0.01f;

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("source", &VideoPlayer::source);
    type.Field("camera", &VideoPlayer::camera);
    type.Method("Play", &VideoPlayer::Play);
}
REGISTER_TYPE(VideoPlayer);

VideoPlayer::VideoPlayer() {
    SetSortingOrder(std::numeric_limits<int>::max());
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(std::string path) {
    Stop();
    source = std::move(path);
    // Gives the player another try; after a failure, `Prepare` does nothing until then.
    failed = false;
}

void VideoPlayer::Prepare() {
    if (!reader && !failed) {
        Attempt(&VideoPlayer::Open);
    }
}

void VideoPlayer::Play() {
    Prepare();
    if (!reader || playing || !IsActiveAndEnabled()) {
        return;
    }
    playing = true;
    // Otherwise the first update would count the time before the start.
    lastUpdate = Time::RealSinceStart();
    if (reader->HasSound()) {
        sound->Play();
    }
    // Decodes the first picture at once, so that `Draw` has one before the next update.
    Attempt(&VideoPlayer::CatchUp);
}

void VideoPlayer::Stop() {
    reader.reset();
    playing = false;
    position = 0;
    picturesRead = 0;
    pictureInTexture = 0;
    if (sound) {
        sound->Stop();
    }
}

bool VideoPlayer::IsDrawnBy(const Camera* drawing) const {
    // `playing` implies an open reader, and the match a camera; `Draw` uses both unchecked.
    return playing && drawing && camera == drawing;
}

void VideoPlayer::Draw(Painter& painter) {
    if (!texture) {
        texture = Assets::Create<Texture>();
    }
    // Converts only when a new picture has been decoded. Those that `CatchUp` ran past are never
    // converted.
    if (std::exchange(pictureInTexture, picturesRead) != picturesRead) {
        texture->SetPixels(reader->Picture());
    }
    // A 16:9 picture on a 4:3 camera gives 1.33: full width and 0.75 of the height, leaving bars
    // above and below.
    const float widening = texture->Size().x / texture->Size().y / camera->Aspect();
    const Vector2 half = Vector2(std::min(1.f, widening), std::min(1.f, 1 / widening)) / 2.f;
    auto corner = [&](Vector2 side) {
        return camera->ViewportToWorld({0.5f + half * side, camera->nearPlane + kPictureDepth});
    };
    painter.DrawQuad({corner({-1, -1}), corner({-1, 1}), corner({1, 1}), corner({1, -1})}, texture->Region(1),
                     Color32::From(Color::White()));
}

void VideoPlayer::OnUpdate() {
    const double elapsed = Time::RealSinceStart() - lastUpdate;
    // Taken while paused as well, so that the pause is not added on resuming.
    lastUpdate = Time::RealSinceStart();
    // The picture waits for its sound.
    if (playing && !Audio::IsPaused()) {
        position += elapsed;
        Attempt(&VideoPlayer::CatchUp);
    }
}

void VideoPlayer::OnDisable() {
    Drawable::OnDisable();
    Stop();
}

void VideoPlayer::OnDestroy() {
    Destroy(sound);
}

void VideoPlayer::Open() {
    // A file that cannot be read becomes empty bytes, which the reader refuses by throwing.
    const std::string bytes = ContentFiles::Read(source).value_or("");
    reader = std::make_unique<TheoraReader>(bytes);
    if (reader->HasSound()) {
        sound = sound ? sound : Owner()->Add<AudioSource>();
        sound->SetClip(AudioClip::FromWaveform(DecodeVorbis(bytes)));
    }
}

void VideoPlayer::CatchUp() {
    // Picture n is due at n / rate: at 25 per second, 0.1 s calls for pictures 0 to 2. Late ones
    // are all decoded, since they build on each other.
    while (picturesRead <= (position + Time::kTolerance) * reader->FramesPerSecond()) {
        if (!reader->Advance()) {
            Stop();
            // `Stop` has released the reader that the loop's condition uses.
            return;
        }
        ++picturesRead;
    }
}

void VideoPlayer::Attempt(void (VideoPlayer::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        LogError(Format("{}: the video cannot be played: {}", source, error.what()));
        failed = true;
        Stop();
    }
}

}  // namespace engine
