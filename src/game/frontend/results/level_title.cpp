/*
 * Builds titles by localizing a text and splicing a number into it; LevelTitle pads to two digits,
 * so 3 gives "03" and 12 gives "12".
 */
#include "game/frontend/results/level_title.h"

#include "framework/services/localization/localization.h"

std::string LocalizeWithNumber(const std::string& key, const std::string& number) {
    std::string text;
    for (const char character : Localization::Localize(key)) {
        text += character == '%' ? number : std::string(1, character);
    }
    return text;
}

std::string LevelTitle(int levelNumber) {
    return LocalizeWithNumber("GUI_Global_LevelName", Format("{:02}", levelNumber));
}
