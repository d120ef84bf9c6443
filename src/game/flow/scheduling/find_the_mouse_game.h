#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/flow/scheduling/multiple_appearance_parameters.h"

namespace engine {
class Animator;
}

/// The mouse that peeps out a few times in a shift, and pays whoever taps it.
class FindTheMouseGame : public QXFComponent {
public:
    static void Describe(Type<FindTheMouseGame>& type);

    virtual void Show();
    virtual void Hide();
    /// Content binds the tap to this.
    virtual void Found();

    /// Localized.
    std::string MessageMouseFound() const;
    void SetMessageMouseFound(std::string key) { messageMouseFound = std::move(key); }

    static void ShowMouse();
    void CheatShowForDuration();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStartOfShift();

    MultipleAppearanceParameters appearances;
    std::string messageMouseFound = "You've found Pim!";
    bool found = false;
    Ref<Animator> animator;

private:
    Routine ShowForDuration();
};
