/*
 * Keeps two bounded lists of on-screen messages and draws them. Display adds timed lines, Append
 * extends the newest, and Show adds lines that last for one pass. DrawMessages paints both lists
 * and then calls RemoveDrawn, which is what empties them.
 */
#include "framework/services/debug/cheat_messages.h"

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

constexpr GuiStyle kMessageStyle{.fontSize = 14, .textColor = Color::White(), .background = {0, 0, 0, 0.25f}};
constexpr Rect kDebugMessageArea{0, 575, 373, 22};

float RealNow() {
    return static_cast<float>(Time::RealSinceStart());
}

template <class Message>
void AddBounded(std::vector<Message>& list, Message message) {
    if (list.size() == CheatMessages::kMostMessages) {
        list.erase(list.begin());
    }
    list.push_back(std::move(message));
}

}  // namespace

// Constant initialisation makes both lists usable from other static initialisers, whatever order
// those run in.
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
        // With nothing to extend, the text becomes a message of its own, with the default duration
        // and subject to the enabled flag.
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

void CheatMessages::DrawMessages() {
    const Vector2 screen = Screen::Size();
    // The area starts with no height at the bottom edge and climbs by each message's wrapped
    // height. On a screen 600 high, two messages of 20 land at 580 and 560.
    Rect area{0, screen.y, screen.x, 0};
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        area.height = Gui::Measure(message->text, kMessageStyle, area.width).y;
        area.y -= area.height;
        Gui::Label(area, message->text, kMessageStyle);
    }
    for (auto message = debugMessages.rbegin(); message != debugMessages.rend(); ++message) {
        Gui::Label(kDebugMessageArea, message->text, kMessageStyle);
    }
    // Removal follows drawing, so even a message that has already expired is seen once.
    RemoveDrawn();
}

void CheatMessages::RemoveDrawn() {
    std::erase_if(messages, [](const CheatMessage& message) { return message.lifeTime < RealNow(); });
    debugMessages.clear();
}
