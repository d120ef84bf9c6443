// Reads any bytes as a stored object, both as the stored text and as what its Base64 holds. Whatever is
// accepted must come back the same when it is saved again.

#include "engine/device/preferences.h"
#include "framework/core/saves/base64.h"
#include "framework/core/saves/player_data.h"
#include "framework/core/time/date_text.h"
#include "game/floor/score/score_system.h"

namespace {

template <class T>
std::optional<T> LoadAndSaveAgain(const std::string& stored) {
    Preferences::SetString("fuzzed", stored);
    const std::optional<T> value = PlayerData::LoadObject<T>("fuzzed");
    if (value) {
        PlayerData::SaveObject("again", *value);
        const T again = PlayerData::LoadObject<T>("again").value();
        if (PrefsSerializer::Encode(again).fields != PrefsSerializer::Encode(*value).fields) {
            throw std::logic_error("the object changed when it was saved again");
        }
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    StopPrintingLog();
    const std::string bytes(data, size);
    for (const std::string& stored : {bytes, ToBase64(bytes)}) {
        LoadAndSaveAgain<LevelResult>(stored);
        if (const std::optional<DateTime> date = LoadAndSaveAgain<DateTime>(stored)) {
            DateAndTimeText(*date);
        }
    }
    return 0;
}
