#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Label;
}

/// Keeps the label on its object showing the text of a key, in the current language.
class TextLocalizer : public Component {
public:
    static void Describe(Type<TextLocalizer>& type);

    virtual void Localize();
    virtual std::string GetLocalizationId() const { return localizationId; }

    std::string localizationId;

protected:
    void OnCreate() override;
    void OnEnable() override { Localize(); }
    void OnDestroy() override;

private:
    void OnLanguageChanged();

    Ref<Label> text;
};

/// Words its text for a finger or for a mouse.
class MultiPlatformTextLocalizer : public TextLocalizer {
public:
    static void Describe(Type<MultiPlatformTextLocalizer>& type);

    std::string GetLocalizationId() const override;

private:
    std::string pcLocalizationId;
};
