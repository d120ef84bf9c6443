/*
 * Registers the menu's tabs by name, listed separately from their enum.
 */
#include "framework/services/debug/cheat_function.h"

REGISTER_ENUM(CheatCategory, Time, Global, InGame, Perf, Data);
