/*
 * Turns JSON text into a tree of Node values that remember their file and line, and answers typed
 * questions about that tree. Node::Parse hands the text to the library's event parser, whose calls
 * NodeBuilder turns into nodes while `open` holds the containers not yet closed. Line numbers come
 * from a pointer that the iterators move along as the parser reads. Once a tree is built, the `As`
 * functions check the kind before they return a value, and Merge, Set and Remove edit the tree.
 */
#include "engine/data/node.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace engine {
namespace {

// The 128th open container is accepted and the 129th fails. Merge and the destruction of a tree
// recurse once per level, so this also bounds their stack.
constexpr size_t kDeepestNesting = 128;

/// Walks the text and leaves word of how far it has come, since the parser tells no positions.
struct TellingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *at; }
    // Leaves word of the character just passed, not of the next one. A number at the end of a line
    // is ended by the line break, which the parser has then read already; Line() counts up to
    // `lastRead` but without it, so the number still gets its own line.
    TellingIterator& operator++() {
        *lastRead = at++;
        return *this;
    }
    bool operator==(const TellingIterator& other) const { return at == other.at; }

    const char* at;
    const char** lastRead;
};

// Indexed by the enumerator's value, so the names must stand in the order of Node::Kind.
std::string_view NameOf(Node::Kind kind) {
    constexpr std::string_view kNames[] = {"null", "true or false", "a number", "a text", "a list", "a map"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace

/// Takes the parser's calls; their names are the parser's.
class NodeBuilder {
public:
    NodeBuilder(std::string_view text, std::string file)
        : text(text), file(std::make_shared<const std::string>(std::move(file))) {}

    Node Build() {
        // A syntax error leaves by the exception that parse_error throws. The iterators write to
        // this builder's `lastRead`, so the builder must stay where it is during the parse.
        nlohmann::json::sax_parse(TellingIterator{text.data(), &lastRead},
                                  TellingIterator{text.data() + text.size(), &lastRead}, this,
                                  nlohmann::json::input_format_t::json, true, true);
        return std::move(root);
    }

    bool null() { return Add(Node::Kind::Null); }
    bool boolean(bool value) { return Add(Node::Kind::Bool, value); }
    // A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
    bool number_integer(int64_t value) { return Add(Node::Kind::Number, static_cast<double>(value)); }
    bool number_unsigned(uint64_t value) { return Add(Node::Kind::Number, static_cast<double>(value)); }
    bool number_float(double value, const std::string&) { return Add(Node::Kind::Number, value); }
    bool string(std::string& value) { return Add(Node::Kind::String, 0, std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Add(Node::Kind::Map); }
    bool start_array(size_t) { return Add(Node::Kind::List); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& value) {
        if (open.back()->Find(value)) {
            Fail(Format("'{}' is given twice", value));
        }
        nextKey = std::move(value);
        return true;
    }

    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with an identifier and often a position of its own. The
        // part up to the first ": " is dropped, since Fail puts file and line in front; a message
        // without one is kept whole.
        const size_t detail = message.find(": ");
        Fail(detail == std::string_view::npos ? message : message.substr(detail + 2));
    }

private:
    bool Add(Node::Kind kind, double number = 0, std::string value = {}) {
        // Pointers in `open` stay valid because just the innermost container grows: the vectors of
        // its parents do not change until it is closed.
        Node& node = open.empty() ? root : open.back()->items.emplace_back();
        node.kind = kind;
        node.number = number;
        node.text = std::move(value);
        // Taking the key also empties it, so list entries, for which the parser sends no key, have
        // an empty one.
        node.key = std::exchange(nextKey, {});
        node.file = file;
        node.line = Line();
        if (node.IsList() || node.IsMap()) {
            open.push_back(&node);
        }
        if (open.size() > kDeepestNesting) {
            Fail("nested too deeply");
        }
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    int Line() {
        // Counts on from the last call, so the text is scanned once and not once per node.
        line += static_cast<int>(std::count(counted, lastRead, '\n'));
        counted = lastRead;
        return line;
    }

    [[noreturn]] void Fail(std::string_view message) {
        throw ContentError(Format("{}:{}: {}", *file, Line(), message));
    }

    std::string_view text;
    std::shared_ptr<const std::string> file;
    const char* lastRead = text.data();
    const char* counted = text.data();
    int line = 1;
    Node root;
    std::vector<Node*> open;
    std::string nextKey;
};

Node Node::Parse(std::string_view text, std::string file) {
    return NodeBuilder(text, std::move(file)).Build();
}

void Node::Expect(Kind expected) const {
    if (kind != expected) {
        Fail(Format("{}expected {}, found {}", key.empty() ? "" : "'" + key + "': ", NameOf(expected),
                    NameOf(kind)));
    }
}

bool Node::AsBool() const {
    Expect(Kind::Bool);
    return number != 0;
}

double Node::AsDouble() const {
    Expect(Kind::Number);
    return number;
}

int Node::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // 2e3 passes as 2000, while 2.5 and 2147483648 fail, so the cast below stays in range.
    if (AsDouble() != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        Fail(Format("expected a whole 32-bit number, found {}", number));
    }
    return static_cast<int>(number);
}

float Node::AsFloat() const {
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) {
        Fail(Format("{} is too large", number));
    }
    return static_cast<float>(number);
}

const std::string& Node::AsString() const {
    Expect(Kind::String);
    return text;
}

const std::vector<Node>& Node::AsList() const {
    Expect(Kind::List);
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    Expect(Kind::Map);
    return items;
}

const Node* Node::Find(std::string_view member) const {
    // List entries have empty keys, so without the IsMap test a search for an empty key would
    // match the first entry of a list.
    const auto found = std::ranges::find(items, member, &Node::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

const Node& Node::At(std::string_view member) const {
    Expect(Kind::Map);
    const Node* found = Find(member);
    if (!found) {
        Fail(Format("'{}' is missing", member));
    }
    return *found;
}

void Node::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Node& member : AsMap()) {
        if (!member.key.starts_with('$') && std::ranges::find(known, member.key) == known.end()) {
            member.Fail(Format("unknown field '{}'", member.key));
        }
    }
}

void Node::Merge(const Node& other) {
    // A replacement brings its own key, file and line, so later errors point to where the value
    // was written. Laying {"b": {"d": 3}, "a": null} over {"a": 1, "b": {"c": 2}} leaves `b` with
    // both c and d, and `a` as a member that holds null.
    if (!IsMap() || !other.IsMap() || other.Find("$class") || other.Find("$base")) {
        *this = other;
        return;
    }
    for (const Node& member : other.items) {
        const auto own = std::ranges::find(items, member.key, &Node::key);
        if (own == items.end()) {
            items.push_back(member);
        } else {
            own->Merge(member);
        }
    }
}

void Node::Set(const Node& member) {
    Expect(Kind::Map);
    // A replaced member moves to the end of the written order.
    Remove(member.key);
    items.push_back(member);
}

void Node::Remove(std::string_view member) {
    if (IsMap()) {
        std::erase_if(items, [&](const Node& item) { return item.key == member; });
    }
}

const std::string& Node::File() const {
    static const std::string nowhere;
    return file ? *file : nowhere;
}

std::string Node::Place() const {
    return Format("{}:{}", File(), line);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(Format("{}: {}", Place(), message));
}

std::string QuoteJson(std::string_view text) {
    // Bytes that are not valid UTF-8 become the replacement character; with the default handler
    // dump would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
