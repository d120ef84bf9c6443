#pragma once

#include <string>

#include "engine/core/time.h"

/// "01:05:09.250 PM".
std::string TimeOfDayText(engine::DateTime moment);
/// "12/31/2025 01:05:09.250 PM".
std::string DateAndTimeText(engine::DateTime moment);
