#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"

/// Rich-text markup for labels, log lines and debug messages.
namespace StringExtensions {

std::string InColor(std::string_view text, Color color);
/// `colorText` is a colour's name or "#RRGGBB".
std::string InColor(std::string_view text, std::string_view colorText);
std::string InRed(std::string_view text);
std::string InGreen(std::string_view text);
std::string InBlue(std::string_view text);
std::string InCyan(std::string_view text);
std::string InMagenta(std::string_view text);
std::string InOrange(std::string_view text);
std::string InYellow(std::string_view text);

std::string InSize(std::string_view text, int size);
/// `ratio` is of the surrounding size, and is cut to whole percents.
std::string InSizeRatio(std::string_view text, float ratio);
/// `ratio` is of the line's width, and is cut to whole percents.
std::string AtPos(std::string_view text, float ratio);
std::string InBold(std::string_view text);
std::string InItalic(std::string_view text);

void CopyToClipboard(const std::string& str);

/// A label from an identifier: "_myValue2" gives "my Value 2".
std::string BeautifyName(std::string_view label);

}  // namespace StringExtensions
