/*
 * Gives components a start routine, a time-stamped log and a place in the content check.
 */
#include "framework/core/components/qxf_component.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/time/date_text.h"

REGISTER_TYPE(QXFComponent);

namespace {

constexpr Color kTimeStampGrey{0.5f, 0.5f, 0.5f, 1};

LogLevel LevelOf(LogType logType) {
    switch (logType) {
        case LogType::Log:
            return LogLevel::Info;
        case LogType::Warning:
            return LogLevel::Warning;
        // Errors, asserts and exceptions all end up here.
        default:
            return LogLevel::Error;
    }
}

// Registered during static initialisation. Objects of other classes fail the cast and are passed
// over.
const bool checked = ContentCheck::AddForEach([](Object& object) {
    if (auto* component = dynamic_cast<QXFComponent*>(&object)) {
        component->SanityCheck();
    }
});

}  // namespace

void QXFComponent::OnStart() {
    // Starts whichever `Init` the derived class overrides.
    StartRoutine(Init());
}

void QXFComponent::Log(std::string_view message, LogType logType) {
    const std::string stamp = StringExtensions::InColor(DateAndTimeText(Time::LocalDate()), kTimeStampGrey);
    WriteLog(LevelOf(logType), Format("{} {}", stamp, message));
}
