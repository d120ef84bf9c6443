/*
 * Formats a moment as fixed-width text with a 12-hour clock; the date form appends the time form
 * to month, day and year.
 */
#include "framework/core/time/date_text.h"

#include "engine/core/format.h"

using namespace std::chrono;

std::string TimeOfDayText(engine::DateTime moment) {
    // `floor` rounds towards the past, so the time of day is not negative even before 1970.
    // `make12` turns 0 hours into 12, so 00:30 reads 12:30 AM.
    const hh_mm_ss time(moment - floor<days>(moment));
    return engine::Format("{:02}:{:02}:{:02}.{:03} {}", make12(time.hours()).count(), time.minutes().count(),
                          time.seconds().count(), time.subseconds().count(),
                          is_am(time.hours()) ? "AM" : "PM");
}

std::string DateAndTimeText(engine::DateTime moment) {
    const year_month_day date(floor<days>(moment));
    return engine::Format("{:02}/{:02}/{:04} {}", unsigned(date.month()), unsigned(date.day()),
                          int(date.year()), TimeOfDayText(moment));
}
