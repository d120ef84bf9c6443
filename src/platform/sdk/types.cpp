/*
 * Builds checkpoints and the key-value data they carry, in which keys are unique and keep the
 * order they were added in.
 */
#include "platform/sdk/types.h"

#include <stdexcept>

namespace qvsdk {

std::string Types::toString(LevelStatus status) {
    switch (status) {
        case LevelStatus::Won:
            return "won";
        case LevelStatus::Lost:
            return "lost";
        case LevelStatus::Skipped:
            return "skipped";
        default:
            return "unknown";
    }
}

// A null source gives an empty map.
KeyValueMap::KeyValueMap(const KeyValueMap* source) {
    if (source) {
        pairs = source->pairs;
    }
}

void KeyValueMap::Add(std::string key, std::string value) {
    // A duplicate throws before anything is added, leaving the map as it was.
    for (const Pair& pair : pairs) {
        if (pair.first == key) {
            throw std::invalid_argument("The key is in the map already: " + key);
        }
    }
    pairs.emplace_back(std::move(key), std::move(value));
}

Checkpoint Checkpoint::levelStart(const std::string& levelName, const Data& extra) {
    // Works on a copy, so the caller's `extra` is untouched. If it already holds the level name's
    // key, `Add` throws.
    const auto data = std::make_shared<KeyValueMap>(extra.get());
    data->Add(Types::CHECKPOINT_KEY_LEVEL_NAME, levelName);
    return {CheckpointId::LevelStart, data};
}

Checkpoint Checkpoint::levelFinish(const std::string& levelName, LevelStatus levelStatus, const Data& extra) {
    // `levelStart` has just made this map, so adding the status changes nothing shared. The order
    // is extra, name, status.
    const Data data = levelStart(levelName, extra).getData();
    data->Add(Types::CHECKPOINT_KEY_LEVEL_STATUS, Types::toString(levelStatus));
    return {CheckpointId::LevelFinish, data};
}

}  // namespace qvsdk
