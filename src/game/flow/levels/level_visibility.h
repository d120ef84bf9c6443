#pragma once

#include "framework/core/components/qxf_component.h"

class BasePopupDialog;
class Level;

enum class CineVisibilityType { ShowInAllCine, ShowOnlyInIntro, ShowOnlyInOutro, HideInAllCine };

namespace CineVisibilityTypeExtensions {

/// "io", "i", "o" or "-".
std::string Short(CineVisibilityType type);

}  // namespace CineVisibilityTypeExtensions

/// How an object shows in the cinematics of one level.
struct CineVisibility {
    static void Describe(Type<CineVisibility>& type);

    CineVisibilityType when = CineVisibilityType::ShowInAllCine;
    int levelNumber = 0;
};

/// Decides in which levels and cinematics its object is shown. The object must be inactive in its scene's
/// file: the level's loading shows it.
class LevelVisibility : public QXFComponent {
public:
    static void Describe(Type<LevelVisibility>& type);

    /// These reach inactive objects too.
    static void ApplyAllVisibilitiesFor(const Ref<Level>& level);
    static void ForAllLevelVisibilityDo(const std::function<void(LevelVisibility&)>& action);
    static void ShowAll();
    static void HideAll();
    static void CineLoaded(bool isIntro);
    static void OnQuitDialogAnswer(int choice);

    /// An object that is hidden in some level is also hidden in every level of any other location.
    bool ShouldHide(const Ref<Level>& level) const;
    bool LocationIsDifferent(const Ref<Level>& level) const;
    virtual void Activate();
    void ApplyVisibilityForCine(int levelNumber, bool isIntro);
    void OnCineLoaded(bool isIntro);

    virtual void ApplyOnSceneObject(bool hide);
    /// True if the object should be hidden but was active.
    virtual bool ApplyVisibilityFor(const Ref<Level>& level);
    virtual void SetInvisible() { ApplyOnSceneObject(true); }
    virtual void ApplyVisibilityForCine(bool hide) { ApplyOnSceneObject(hide); }

    void SetHiddenFor(const Ref<Level>& level, bool hidden);
    bool isHiddenFor(const Ref<Level>& level) const;
    void Clear();
    std::string CineVisibilityDescription() const;

    static inline Ref<BasePopupDialog> dialog;

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Level>> hiddenInThose;
    std::vector<CineVisibility> cineVisibilities;
};
