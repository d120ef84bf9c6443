#pragma once

#include "engine/animation/state_behaviour.h"
#include "framework/core/components/qxf_component.h"

/// Turns requests for the loading screen into the pop-up manager's calls. No level starts without it.
/// What the cover holds, its turning sun, fades with it: never brighter than the cover, it neither stands
/// over the picture that shows as the cover lifts nor pops up on a screen still clear.
class LoadingScreenManager : public QXFComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Open();
    void OpenImmediately();
    void Close();
};

/// For a loading screen that a controller animates: reports the end of its opening.
class LoadingOpenState : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;
};

/// Likewise for its closing.
class LoadingCloseState : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;
};

/// Gives its canvas the first camera that sees one of some layers, again after every load.
class CanvasCameraProvider : public Component {
public:
    static void Describe(Type<CanvasCameraProvider>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { PickCamera(); }
    void OnDestroy() override;

private:
    void PickCamera();

    LayerMask cameraMask;
};
