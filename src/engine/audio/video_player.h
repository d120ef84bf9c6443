#pragma once

#include "engine/render/renderer.h"

namespace engine {

class AudioSource;
class Texture;
class TheoraReader;

/// Plays an Ogg Theora file, with its Vorbis sound, in real time and over all else that its camera draws.
/// A missing or damaged file logs one error and does not play. Disabling the player stops it.
class VideoPlayer : public Drawable {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// A path in the content.
    const std::string& Source() const { return source; }
    void SetSource(std::string path);
    /// The picture is fitted into that camera's view.
    void SetCamera(const Ref<Camera>& value) { camera = value; }

    /// Opens the file, inside the call.
    void Prepare();
    bool IsPrepared() const { return reader != nullptr; }
    /// Whether the file has proved unplayable, so that there is no use in waiting for it.
    bool HasFailed() const { return failed; }
    /// Prepares first, if need be.
    void Play();
    void Stop();
    /// False again once the last picture has had its time.
    bool IsPlaying() const { return playing; }

    bool IsDrawnBy(const Camera* drawing) const override;
    void Draw(Painter& painter) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Open();
    void CatchUp();
    void Attempt(void (VideoPlayer::*step)());

    std::string source;
    Ref<Camera> camera;

    std::unique_ptr<TheoraReader> reader;
    Ref<AudioSource> sound;
    Ref<Texture> texture;
    bool playing = false;
    bool failed = false;
    double lastUpdate = 0;  ///< Real time.
    double position = 0;    ///< Seconds.
    int picturesRead = 0;
    int pictureInTexture = 0;
};

}  // namespace engine
