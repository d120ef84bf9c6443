#pragma once

#include "game/cinematics/tracks/custom_track.h"

class CameraGroup;
class CineDirectorController;
class ShakeParameters;
class VRAXCineCameraShaker;

/// Where one clip puts the world camera, and how close.
class CineCameraControllerBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineCameraControllerBehaviour>& type);

    /// In the cinematic's layout: the location `sceneIndex` lies that many spacings along x. (0, 0) while no
    /// cinematic composition is current.
    Vector2 GetPosition();
    /// The position and zoom that this clip gives on this screen: closed in no further, and moved no further
    /// from its position, than keeps its subject whole in the picture. `baseSize` is the camera group's half
    /// height at zoom 1, `aspect` the screen's width over its height, `covered` what each cinematic bar hides
    /// of its height, from 0 to 1.
    std::pair<Vector2, float> FittedTo(float baseSize, float aspect, float covered);
    /// Where the clip's location lies in the cinematic's layout; none while no cinematic composition is
    /// current.
    std::optional<Vector2> LayoutOffset();

    Vector2 position;      ///< World units, from the location's own origin.
    float zoomFactor = 1;  ///< 2 is twice as close.
    int sceneIndex = 0;    ///< Which of the cinematic's side-by-side locations.
    /// What the shot is about, in world units from the location's own origin, bottom left and top right: it
    /// stays in the picture at every screen shape. None while both corners are one.
    Vector2 subjectMin;
    Vector2 subjectMax;
    Ref<CineDirectorController> _cineDirector;
};

class CineCameraControllerClip : public SettingsClip<CineCameraControllerBehaviour, ClipAsset> {};

/// Pans and zooms the camera group by the clips' weights, until the intro ends; with no clip on, it holds the
/// camera at zoom 1 on the origin. Positions are not divided by the total weight: a clip easing in travels
/// from the origin. Each clip is first fitted to the screen, so that its subject stays in the picture.
class CineCameraControllerMixerBehaviour : public CineMixerBehaviour {
public:
    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    Ref<CameraGroup> _cameraGroup;
    bool skiped = false;

private:
    void OnIntroFinished();
};

class CineCameraControllerTrack : public CustomTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// A colour over the whole view; its eases fade it.
class CineCameraFaderBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineCameraFaderBehaviour>& type);

    Color color = Color::Black();
};

class CineCameraFaderClip : public SettingsClip<CineCameraFaderBehaviour, ClipAsset> {
public:
    double DefaultDuration() const override { return kDefaultLength; }

private:
    static constexpr double kDefaultLength = 0.5;  // Seconds.
};

/// Tints the camera group's mask with the weighted clip colours over transparent black.
class CineCameraFaderMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;

    Color m_DefaultColor = Color::Clear();
};

class CineCameraFaderTrack : public CustomTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// A shake of the camera while the clip is at full weight.
class CineCameraShakerBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineCameraShakerBehaviour>& type);

    Ref<ShakeParameters> ShakeParameters;
    bool shake3D = false;  ///< Turns a 3D camera instead of moving a flat one.
};

class CineCameraShakerClip : public SettingsClip<CineCameraShakerBehaviour, ClipAsset> {};

/// Owns at most one shaker on the bound camera: from the frame a clip reaches full weight to the first frame
/// at which none is, or to a skip or the end of the intro or outro. Back-to-back clips keep the first shake.
class CineCameraShakerMixerBehaviour : public CineMixerBehaviour {
public:
    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    Ref<VRAXCineCameraShaker> cineShaker;
    Ref<Transform> cameraCpt;

private:
    void StartShake(const CineCameraShakerBehaviour& candidate, const Ref<Object>& bound);
    void StopAndDestroy();
};

/// Bound to a camera's transform; a camera named "Main Camera" is shaken through its parent.
class CineCameraShakerTrack : public CustomTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
