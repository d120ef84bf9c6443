#include "framework/services/debug/cheat_messages.h"

#include "engine/core/time.h"

namespace {

float RealNow() {
    return static_cast<float>(engine::Time::RealSinceStart());
}

template <class Message>
void AddBounded(std::vector<Message>& list, Message message) {
    if (list.size() == CheatMessages::kMostMessages) {
        list.erase(list.begin());
    }
    list.push_back(std::move(message));
}

}  // namespace

constinit std::vector<CheatMessages::CheatMessage> CheatMessages::messages;
constinit std::vector<CheatMessages::DebugMessage> CheatMessages::debugMessages;

void CheatMessages::Display(std::string_view message, float duration) {
    if (enabled) {
        AddBounded(messages,
                   {std::string(message), RealNow() + (duration == 0 ? messageDuration : duration)});
    }
}

void CheatMessages::Append(std::string_view addendum) {
    if (messages.empty()) {
        Display(addendum);
    } else {
        messages.back().text.append(" ").append(addendum);
    }
}

void CheatMessages::Show(std::string_view message, Position position, float) {
    if (enabled) {
        AddBounded(debugMessages, {std::string(message), position});
    }
}

void CheatMessages::RemoveDrawn() {
    std::erase_if(messages, [](const CheatMessage& message) { return message.lifeTime < RealNow(); });
    debugMessages.clear();
}
