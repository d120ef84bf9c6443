/*
 * Picks a sprite for the current language and puts it on the Image found on creation. The two
 * localization events and the start of the component lead to UpdateLocalization, which asks
 * GetLocalizedAsset for an entry and falls back to the default sprite. Sprites reach the image
 * through Show, which does nothing when no image was found, so the other methods need no check of
 * their own.
 */
#include "framework/services/localization/localized_image.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"

void LocalizedImage::LocalizedImageAsset::Describe(Type<LocalizedImageAsset>& type) {
    type.Field("language", &LocalizedImageAsset::language);
    type.Field("sprite", &LocalizedImageAsset::sprite);
}
REGISTER_TYPE(LocalizedImage::LocalizedImageAsset);

void LocalizedImage::Describe(Type<LocalizedImage>& type) {
    type.Field("useLocalizedImages", &LocalizedImage::useLocalizedImages);
    type.Field("defaultSprite", &LocalizedImage::defaultSprite);
    type.Field("localizedImageAssets", &LocalizedImage::localizedImageAssets);
}
REGISTER_TYPE(LocalizedImage);

void LocalizedImage::OnCreate() {
    imageComponent = Find<Image>();
    if (defaultSprite) {
        Show(defaultSprite);
    }
}

void LocalizedImage::OnStart() {
    EventHolder& events = GameEventSystem::Events();
    events.localizationLoaded.AddListener({this, &LocalizedImage::OnLanguageChanged}, this);
    events.localizationChanged.AddListener({this, &LocalizedImage::OnLanguageChanged}, this);
    // The listeners hear only of later events, so the language that is already current has to be
    // applied here once.
    UpdateLocalization();
}

void LocalizedImage::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LocalizedImage::UpdateLocalization() {
    if (!useLocalizedImages) {
        return;
    }
    // An entry without a sprite counts as no entry. If there is no default either, the image keeps
    // what it shows.
    if (const auto entry = GetLocalizedAsset(GetCurrentLanguage()); entry && entry->sprite) {
        Show(entry->sprite);
    } else if (defaultSprite) {
        Show(defaultSprite);
    }
}

std::optional<LocalizedImage::LocalizedImageAsset> LocalizedImage::GetLocalizedAsset(
    SystemLanguage language) const {
    if (localizedImageAssets.empty()) {
        return std::nullopt;
    }
    // With entries for English and French, in that order, German gets the English one. The check
    // for an empty list above is what allows front() here.
    const auto entry = std::ranges::find(localizedImageAssets, language, &LocalizedImageAsset::language);
    return entry != localizedImageAssets.end() ? *entry : localizedImageAssets.front();
}

void LocalizedImage::SetDefaultSprite(const Ref<Sprite>& sprite) {
    defaultSprite = sprite;
    Show(sprite);
}

void LocalizedImage::SetLocalizedSprite(SystemLanguage language, const Ref<Sprite>& sprite) {
    // The search stops at the first entry of a language, as it does in GetLocalizedAsset, so the
    // entry changed here is also the one that gets shown.
    const auto entry = std::ranges::find(localizedImageAssets, language, &LocalizedImageAsset::language);
    if (entry == localizedImageAssets.end()) {
        localizedImageAssets.push_back({language, sprite});
        return;
    }
    entry->sprite = sprite;
    if (language == GetCurrentLanguage()) {
        UpdateLocalization();
    }
}

bool LocalizedImage::HasLanguage(SystemLanguage language) const {
    return std::ranges::count(localizedImageAssets, language, &LocalizedImageAsset::language) > 0;
}

SystemLanguage LocalizedImage::GetCurrentLanguage() {
    return Localization::Instance()->CurrentLanguage();
}

Ref<Sprite> LocalizedImage::GetCurrentLocalizedSprite() const {
    return imageComponent ? imageComponent->GetSprite() : nullptr;
}

void LocalizedImage::Show(const Ref<Sprite>& sprite) {
    if (imageComponent) {
        imageComponent->SetSprite(sprite);
    }
}
