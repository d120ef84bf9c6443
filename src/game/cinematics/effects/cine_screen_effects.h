#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
}
class CameraGroup;

/// Covers the camera with its mask from the start of an intro or outro to the end of an intro.
class CineCameraMask : public QXFComponent {
public:
    static void Describe(Type<CineCameraMask>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMasked(bool masked);

    Ref<Image> mask;  ///< The image on its own object when not set.
};

/// On the canvas of a shift's own screen (its tray and its goal): puts it away while a day's closing scene
/// plays, as the shift is over, and brings it back when the scene ends or the level is left.
class HiddenDuringOutro : public QXFComponent {
public:
    static void Describe(Type<HiddenDuringOutro>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHidden(bool hidden);
};

/// Empties the full-screen pictures of flashbacks once a cinematic is over.
class FlashbackManager : public QXFComponent {
public:
    static void Describe(Type<FlashbackManager>& type);

    void OnSkipped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ClearNextFrame();

    std::vector<Ref<Image>> cameraFullScreenImages;
};

/// Switches the game's cameras back on after the game's intro.
class CameraHolder : public QXFComponent {
public:
    static void Describe(Type<CameraHolder>& type);

    void ReactivateCamera();
    void OnOutroFinished(float) { ReactivateCamera(); }
    void OnCinematicSkipped() { ReactivateCamera(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<CameraGroup> cameraGroup;
};
