#pragma once

#include <string>

/// The name that a profile shows. The first profile is named at the first start in the language of that day;
/// a name that the player never typed reads as the default of the current language instead, so that it
/// follows a change of language. A name the player typed stays as typed. Empty for a free slot.
std::string ShownProfileName(int profileIndex);

/// Whether the profile still carries the name it was given at the first start, in whatever language and, for
/// the first profile, by whatever version of the game: the player never typed one.
bool HasDefaultProfileName(int profileIndex);
