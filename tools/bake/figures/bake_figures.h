#pragma once

#include <filesystem>

/// Writes the parts of figures into `folder`, a glTF file each, and the template of their skeleton.
void BakeFigures(const std::filesystem::path& folder);
