#pragma once

#include "framework/core/prelude.h"

/// The named colours of the string tables' markup.
class TextColors : public Asset {
public:
    struct ColorName {
        static void Describe(Type<ColorName>& type);

        std::string Name;
        engine::Color Color;
    };

    static void Describe(Type<TextColors>& type);

    /// "RRGGBBAA"; "FFFFFF" for a name that it lacks.
    std::string GetRGB(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// Turns each "%c:name%text%ce%" into colour tags. Without `colors` all are white.
    static std::string Colorize(const std::string& text, const Ref<TextColors>& colors);

    /// One "%c:name%text%ce%", in the text in which it was found.
    struct Markup {
        std::string_view whole;
        std::string_view name;
        std::string_view text;
    };

    static constexpr std::string_view kMarkupStart = "%c:";
    static constexpr std::string_view kMarkupEnd = "%ce%";
    static std::vector<Markup> FindMarkup(std::string_view text);

private:
    std::vector<ColorName> colorNames;
};
