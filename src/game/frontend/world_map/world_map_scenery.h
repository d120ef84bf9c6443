#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Animator;
class Camera;
class Image;
class Slider;
}  // namespace engine
class CustomerLevel;
class WorldMapDayButton_UI;

/// The rig of the camera that shows what lies behind the pages. It follows their scroll.
class WorldMapCamera : public QXFComponent {
public:
    static void Describe(Type<WorldMapCamera>& type);

    /// 0 is forwards. The following of the scroll overrides it in every frame.
    void ChangePage(int direction);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<ScrollView> scroll;
    Vector3 cameraOffset;
    Vector3 lastPosition;         ///< At the right end of the scroll.
    float scrollDuration = 0.7f;  ///< Seconds.
    Ease easeMode = Ease::OutQuad;
    Ref<Camera> camera3D;
};

/// The map's pager.
class ChapterScrollSnap : public PageSnapper {
public:
    static void Describe(Type<ChapterScrollSnap>& type);

    virtual void PlayWoosh();
};

/// Shows on a slider how far a view has scrolled up or down.
class ScrollPosition : public Component {
public:
    static void Describe(Type<ScrollPosition>& type);

    void ChangeScrollPos();

private:
    Ref<Slider> slider;
    Ref<ScrollView> scrollRect;
};

/// Marks the cover of a page that cannot be played; it has no behaviour.
class WorldMapLockPanel : public Component {
public:
    static void Describe(Type<WorldMapLockPanel>& type);

private:
    Ref<Image> lockImage;
    Ref<SceneObject> lockPanel;
};

/// Somebody or something that arrives on the map when a level is won for the first time.
class WorldMapCharacterVisibility : public QXFComponent {
public:
    static void Describe(Type<WorldMapCharacterVisibility>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { Setup(); }
    void OnDestroy() override;

private:
    void Setup();
    void OnFirstResultPlayed(Ref<WorldMapDayButton_UI> button);

    Ref<CustomerLevel> level;
    Ref<SceneObject> unlockedObject;
    Ref<Animator> animator;
};
