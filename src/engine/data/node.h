#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in content. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that knows where it was written. The `As` functions throw a `ContentError` on another kind.
class Node {
public:
    enum class Kind { Null, Bool, Number, String, List, Map };

    /// Reads JSON with comments; `file` names it in errors.
    static Node Parse(std::string_view text, std::string file);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Node>& AsList() const;
    /// The members in written order; each has its `Key`.
    const std::vector<Node>& AsMap() const;

    /// The key under which this value stands in its map.
    const std::string& Key() const { return key; }
    /// Null when absent, or when this is no map.
    const Node* Find(std::string_view member) const;
    /// Throws when absent.
    const Node& At(std::string_view member) const;
    /// Throws on a member that is not among `known`.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    /// Lays `other` over this: maps merge member by member, anything else is replaced. So is a map that
    /// names its own "$class" or "$base".
    void Merge(const Node& other);
    /// Adds a member of another map to this map, or replaces the one with its key.
    void Set(const Node& member);
    void Remove(std::string_view member);

    const std::string& File() const;
    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class NodeBuilder;

    void Expect(Kind expected) const;

    Kind kind = Kind::Null;
    int line = 0;
    double number = 0;
    std::string text;
    std::string key;
    std::vector<Node> items;
    std::shared_ptr<const std::string> file;
};

/// `text` as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

}  // namespace engine
