#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element of an XML document, without its attributes.
struct XmlElement {
    /// Gives the document element. Throws with the parser's message and the line.
    static XmlElement Parse(std::string_view document);

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;

    std::string name;
    std::string text;  ///< Its own and that of all its descendants, decoded and joined.
    std::vector<XmlElement> children;
};

}  // namespace engine
