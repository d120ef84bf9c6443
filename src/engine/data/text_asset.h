#pragma once

#include "engine/data/asset.h"

namespace engine {

/// The text of an XML or plain text file, or one written in place: `{"text": "..."}`.
class TextAsset : public Asset {
public:
    static void Describe(Type<TextAsset>& type);

    explicit TextAsset(std::string text = "") : text(std::move(text)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace engine
