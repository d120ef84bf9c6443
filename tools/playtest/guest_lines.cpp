// Guests by the hour of their coming. A guest's figure is named after the body drawn for it and the
// moment the day's schedule brings it in, as "Customer_StoutGuest_2000" or "Customer 32000 StoutGuest"; the
// body is a draw, so a script that names a guest by its moment holds however the draws fall.
#include <algorithm>
#include <ranges>
#include <sstream>

#include "engine/core/format.h"
#include "game/floor/customers/customer.h"
#include "session.h"

using engine::Format;

namespace {

/// The name of the one guest on the floor whom the schedule brings in at `moment` milliseconds.
std::string GuestDueAt(const std::string& moment) {
    std::vector<std::string> due;
    std::string onFloor;
    for (const Ref<Customer>& guest : Customer::customers) {
        if (!guest) {
            continue;
        }
        const std::string& name = guest->Name();
        onFloor += (onFloor.empty() ? "" : ", ") + name;
        std::string spaced = name;
        std::ranges::replace(spaced, '_', ' ');
        std::istringstream words(spaced);
        if (std::ranges::any_of(std::views::istream<std::string>(words),
                                [&](const std::string& word) { return word == moment; })) {
            due.push_back(name);
        }
    }
    if (due.size() != 1) {
        throw Failure(Format("{} guests are due at {} ms; on the floor: {}", due.size(), moment,
                             onFloor.empty() ? "nobody" : onFloor));
    }
    return due.front();
}

/// with guest MOMENT WORD TEXT: plays TEXT with WORD standing for the guest who came in at MOMENT, as in
/// `with guest 2000 FIRST expect apart FIRST Table1`. The line is taken as written, quotes and all.
void WithGuest(Session& session, const Line& line) {
    const std::string& word = line.arguments[1];
    std::istringstream stream(line.text);
    std::string skipped;
    for (int i = 0; i < 4; ++i) {
        stream >> skipped;
    }
    std::string rest;
    std::getline(stream >> std::ws, rest);
    const std::string name = GuestDueAt(line.arguments[0]);
    // Inside quotes the name goes in as it is; a word of its own is quoted, as the name may hold spaces.
    std::string played;
    bool quoted = false;
    for (size_t at = 0; at < rest.size();) {
        if (rest.compare(at, word.size(), word) == 0) {
            played += quoted ? name : "\"" + name + "\"";
            at += word.size();
        } else {
            quoted = quoted != (rest[at] == '"');
            played += rest[at++];
        }
    }
    session.Play(played);
}

const bool added = AddVerb("with guest MOMENT WORD TEXT", WithGuest);

}  // namespace
