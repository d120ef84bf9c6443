#pragma once

#include <string>

/// The text of `key` with `number` in place of every "%".
std::string LocalizeWithNumber(const std::string& key, const std::string& number);
/// "Day 03".
std::string LevelTitle(int levelNumber);
