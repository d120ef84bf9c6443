#pragma once

#include <filesystem>

/// Writes a WAV file below `output` for each sound of the recipes below `source`. Throws on a mistake in one.
void BakeSounds(const std::filesystem::path& source, const std::filesystem::path& output);
