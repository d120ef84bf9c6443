/*
 * Swaps a label's font for the one that suits the current language. LocalizedFontOverrider does so
 * at its start and again on localizationLoaded. It asks LocalizedFontList, which searches its
 * overrides for the label's present font and then for the language.
 */
#include "framework/services/localization/localized_fonts.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"

void LocalizedFontList::FontAndLoc::Describe(Type<FontAndLoc>& type) {
    type.Field("language", &FontAndLoc::language);
    type.Field("fontAsset", &FontAndLoc::fontAsset);
}
REGISTER_TYPE(LocalizedFontList::FontAndLoc);

void LocalizedFontList::FontOverride::Describe(Type<FontOverride>& type) {
    type.Field("originalFont", &FontOverride::originalFont);
    type.Field("overrideFont", &FontOverride::overrideFont);
}
REGISTER_TYPE(LocalizedFontList::FontOverride);

void LocalizedFontList::Describe(Type<LocalizedFontList>& type) {
    type.Field("fontOverrides", &LocalizedFontList::fontOverrides);
}
REGISTER_TYPE(LocalizedFontList);

Ref<Font> LocalizedFontList::FontForLanguage(SystemLanguage language, const Ref<Font>& font) const {
    for (const FontOverride& entry : fontOverrides) {
        // An entry without an original font stands for the default font. An entry that lacks the
        // language does not end the search, so a later one for the same font can still match.
        if ((entry.originalFont ? entry.originalFont : Font::Default()) != font) {
            continue;
        }
        const auto match = std::ranges::find(entry.overrideFont, language, &FontAndLoc::language);
        if (match != entry.overrideFont.end()) {
            return match->fontAsset;
        }
    }
    return font;
}

Ref<Font> LocalizedFontList::FontFor(const Label& label) {
    return Instance()->FontForLanguage(Localization::Instance()->CurrentLanguage(), label.GetFont());
}

REGISTER_TYPE(LocalizedFontOverrider);

void LocalizedFontOverrider::OnStart() {
    if (!Find<Label>()) {
        return;
    }
    if (LocalizedFontList::HasAsset()) {
        OverrideFont();
    } else {
        LogWarning("You need a LocalizedFontList to use LocalizedFontOverrider");
    }
    // Added even without a font list, since OverrideFont looks for the list again each time.
    GameEventSystem::Events().localizationLoaded.AddListener({this, &LocalizedFontOverrider::OverrideFont},
                                                             this);
}

void LocalizedFontOverrider::OnDestroy() {
    // The event would otherwise keep a listener bound to a destroyed object.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LocalizedFontOverrider::OverrideFont() {
    if (const Ref<Label> label = Find<Label>(); label && LocalizedFontList::HasAsset()) {
        // Starts from the font the label has now: once A has become B, a second call looks for an
        // override of B and keeps B if there is none.
        label->SetFont(LocalizedFontList::FontFor(*label));
    }
}
