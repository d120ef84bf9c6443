#pragma once

#include "framework/core/components/asset_singleton.h"
#include "framework/core/components/qxf_component.h"
#include "framework/services/localization/system_language.h"

namespace engine {
class Font;
class Label;
}  // namespace engine

/// The fonts that stand in for others in some languages.
class LocalizedFontList : public AssetSingleton<LocalizedFontList> {
public:
    struct FontAndLoc {
        static void Describe(Type<FontAndLoc>& type);

        SystemLanguage language = SystemLanguage::English;
        Ref<Font> fontAsset;
    };

    struct FontOverride {
        static void Describe(Type<FontOverride>& type);

        Ref<Font> originalFont;  ///< Empty for the default font.
        std::vector<FontAndLoc> overrideFont;
    };

    static void Describe(Type<LocalizedFontList>& type);

    /// `font` itself if nothing stands in for it.
    Ref<Font> FontForLanguage(SystemLanguage language, const Ref<Font>& font) const;
    /// For the label's present font, in the current language. The asset must exist.
    static Ref<Font> FontFor(const Label& label);

private:
    std::vector<FontOverride> fontOverrides;
};

/// Gives the label on its object the current language's font: at its start, and when the tables are loaded.
/// It does not follow a later change of language.
class LocalizedFontOverrider : public QXFComponent {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OverrideFont();
};
