#pragma once

#include <optional>

#include "framework/core/prelude.h"
#include "framework/services/localization/system_language.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// Keeps the image on its object showing the current language's picture.
class LocalizedImage : public Component {
public:
    struct LocalizedImageAsset {
        static void Describe(Type<LocalizedImageAsset>& type);

        SystemLanguage language = SystemLanguage::English;
        Ref<Sprite> sprite;
    };

    static void Describe(Type<LocalizedImage>& type);

    void UpdateLocalization();
    void UpdateLocalizationInEditor() { UpdateLocalization(); }
    /// A language without an entry gets the first.
    std::optional<LocalizedImageAsset> GetLocalizedAsset(SystemLanguage language) const;
    void SetDefaultSprite(const Ref<Sprite>& sprite);
    /// A new entry does not show until the next update.
    void SetLocalizedSprite(SystemLanguage language, const Ref<Sprite>& sprite);
    bool HasLanguage(SystemLanguage language) const;
    static SystemLanguage GetCurrentLanguage();
    Ref<Sprite> GetCurrentLocalizedSprite() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged() { UpdateLocalization(); }
    void Show(const Ref<Sprite>& sprite);

    bool useLocalizedImages = true;
    Ref<Sprite> defaultSprite;
    std::vector<LocalizedImageAsset> localizedImageAssets;
    Ref<Image> imageComponent;
};
