/*
 * Turns each logged event into a finished record as it arrives, with its time, payload and call
 * stack. The payload's text is built at that moment from the type the event declares, so renaming
 * the object later does not alter the stored line. An event without a payload takes the same path
 * with an empty value. Searches read the stored strings alone.
 */
#include "framework/services/debug/game_log.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"

REGISTER_TYPE(GameLog);

namespace {

/// "02:05:09.250 PM Frm : 1200".
std::string TimeStamp() {
    using namespace std::chrono;
    const DateTime now = Time::LocalDate();
    // Subtracting the start of the day leaves the time since midnight. From that, make12 turns
    // hour 14 into 2 and hour 0 into 12.
    const hh_mm_ss time(now - floor<days>(now));
    return Format("{:02}:{:02}:{:02}.{:03} {} Frm : {}", make12(time.hours()).count(), time.minutes().count(),
                  time.seconds().count(), time.subseconds().count(), is_am(time.hours()) ? "AM" : "PM",
                  Time::FrameCount());
}

std::string TextOf(const ValueType& type, const Value& payload) {
    using Kind = ValueType::Kind;
    // An event that declares no payload gives no text; one that declares a payload but came
    // without it gives "null".
    if (payload.IsEmpty()) {
        return type.kind == Kind::Void ? "" : "null";
    }
    switch (type.kind) {
        case Kind::Bool:
            return payload.As<bool>() ? "True" : "False";
        case Kind::Int:
            return Format("{}", payload.As<int>());
        case Kind::Float:
            return Format("{}", payload.As<float>());
        case Kind::String:
            return payload.As<std::string>();
        case Kind::Enum:
            return type.type->EnumeratorName(payload.As<int>());
        case Kind::Reference: {
            Tracked* target = Value(payload).Reference()->Target();
            const auto* object = dynamic_cast<const Object*>(target);
            return object ? object->Name() : target ? type.Name() : "null";
        }
        default:
            return type.Name();
    }
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // The parameter is unsigned because std::tolower is undefined for the negative values a plain
    // char can hold.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return part.empty() || !std::ranges::search(text, part, {}, lower, lower).empty();
}

}  // namespace

bool GameLog::EventLog::Contains(std::string_view s) const {
    return ContainsIgnoringCase(name, s) || ContainsIgnoringCase(payloadName, s);
}

void GameLog::LogEventPayLoad(const CoreEventBase& event, const Value& payload,
                              const std::string& eventName) {
    const ValueType& type = event.PayloadType();
    const std::string typeName =
        type.kind == ValueType::Kind::Void ? "" : StringExtensions::InBold(type.Name());
    logs.push_back({TimeStamp(), eventName, &event, payload, typeName + " " + TextOf(type, payload),
                    DebugUtils::GetCallStack(1)});
}

void GameLog::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}
