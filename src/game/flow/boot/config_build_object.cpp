/*
 * Turns JSON text into a ConfigBuildObject. Parse builds the node tree and moves one key at a time
 * into a default-constructed result; Take and Member make each key optional, while colours and
 * splash entries go through readers of their own. No setting is applied here: the caller gets a
 * plain value or an exception.
 */
#include "game/flow/boot/config_build_object.h"

#include "engine/data/reader.h"

namespace {

/// Null when absent or written as null.
const Node* Member(const Node& object, std::string_view key) {
    // Called for its check alone: the result is dropped, and a node that is no map throws here.
    object.AsMap();
    const Node* member = object.Find(key);
    return member && !member->IsNull() ? member : nullptr;
}

template <class T>
void Take(const Node& object, std::string_view key, T& field) {
    // A missing or null key leaves the field as it was: "duration": null keeps the 0 of a new
    // SplashContainer.
    if (const Node* member = Member(object, key)) {
        Reader().Read(field, *member);
    }
}

// Channels left out keep their value from Color::Clear(), so {"r": 1} changes red alone.
Color ReadColor(const Node& node) {
    Color color = Color::Clear();
    Take(node, "r", color.r);
    Take(node, "g", color.g);
    Take(node, "b", color.b);
    Take(node, "a", color.a);
    return color;
}

std::vector<SplashContainer> ReadSplashes(const Node& list) {
    std::vector<SplashContainer> splashes;
    for (const Node& node : list.AsList()) {
        SplashContainer& splash = splashes.emplace_back();
        Take(node, "video", splash.video);
        Take(node, "image", splash.image);
        Take(node, "duration", splash.duration);
        Take(node, "zoom", splash.zoom);
        Take(node, "imageMode", splash.imageMode);
    }
    return splashes;
}

}  // namespace

ConfigBuildObject ConfigBuildObject::Parse(std::string_view text, const std::string& file) {
    const Node root = Node::Parse(text, file);
    ConfigBuildObject config;
    Take(root, "backgroundType", config.backgroundType);
    Take(root, "backgroundSprite", config.backgroundSprite);
    Take(root, "tapToSkip", config.tapToSkip);
    Take(root, "supportedLanguages", config.supportedLanguages);
    Take(root, "gameTitle", config.gameTitle);
    Take(root, "copyrightNotice", config.copyrightNotice);
    Take(root, "disableSDKs", config.disableSDKs);
    Take(root, "disableExternalLinks", config.disableExternalLinks);
    Take(root, "disableSteam", config.disableSteam);
    Take(root, "isCollectorsEdition", config.isCollectorsEdition);
    Take(root, "ignoreLocalizationInCinematics", config.ignoreLocalizationInCinematics);
    if (const Node* color = Member(root, "backgroundColor")) {
        config.backgroundColor = ReadColor(*color);
    }
    // An absent list leaves the optional empty, whereas [] gives a list of no entries;
    // LoadJsonConfigData treats the two differently.
    if (const Node* splashes = Member(root, "splashContainer")) {
        config.splashContainer = ReadSplashes(*splashes);
    }
    return config;
}
