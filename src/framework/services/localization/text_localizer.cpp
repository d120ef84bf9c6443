/*
 * Writes the translated text of a key into the label on the same object, when enabled and whenever
 * the localization is loaded or changed. Each of these ends in Localize, which gets its key from
 * the virtual GetLocalizationId, so a derived class can choose another key without touching the
 * rest.
 */
#include "framework/services/localization/text_localizer.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "framework/services/localization/localized_fonts.h"

void TextLocalizer::Describe(Type<TextLocalizer>& type) {
    type.Field("localizationId", &TextLocalizer::localizationId).Annotate(LocalizedTextAttribute{});
}
REGISTER_TYPE(TextLocalizer);

void TextLocalizer::OnCreate() {
    text = Find<Label>();
    // HasAsset has to be asked first, since FontFor needs the asset. The overrider is added only
    // where the current language calls for a font other than the label's own.
    if (text && LocalizedFontList::HasAsset() && LocalizedFontList::FontFor(*text) != text->GetFont()) {
        Owner()->Add<LocalizedFontOverrider>();
    }
    auto events = GameEventSystem::Context(this);
    events->localizationLoaded.AddListener({this, &TextLocalizer::OnLanguageChanged});
    events->localizationChanged.AddListener({this, &TextLocalizer::OnLanguageChanged});
}

void TextLocalizer::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TextLocalizer::OnLanguageChanged() {
    LogInfo("LanguageChanged in text localizer");
    Localize();
}

void TextLocalizer::Localize() {
    const std::string localized = Localization::Localize(GetLocalizationId());
    if (!text) {
        return;
    }
    text->SetText(localized);
    text->SetOtherForms(Localization::LocalizeInOtherLanguages(GetLocalizationId()));
    // Plain italic is turned into bold italic. Later calls find the style already changed and
    // leave it.
    if (text->GetFontStyle() == FontStyle::Italic) {
        text->SetFontStyle(FontStyle::BoldAndItalic);
    }
}

void MultiPlatformTextLocalizer::Describe(Type<MultiPlatformTextLocalizer>& type) {
    type.Field("pcLocalizationId", &MultiPlatformTextLocalizer::pcLocalizationId)
        .Annotate(LocalizedTextAttribute{});
}
REGISTER_TYPE(MultiPlatformTextLocalizer);

std::string MultiPlatformTextLocalizer::GetLocalizationId() const {
    // Decided at each call, so the next Localize follows if the answer of HasTouch changes.
    return Input::HasTouch() ? localizationId : pcLocalizationId;
}
