/*
 * Registers the supported screen ratios and a version cheat with the type system, and picks the
 * ratio entry nearest to a given screen.
 */
#include "platform/ratio/application_parameters.h"

#include "engine/device/device.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"

void ApplicationParameters::sScreenRatio::Describe(Type<sScreenRatio>& type) {
    type.Field("width", &sScreenRatio::width);
    type.Field("height", &sScreenRatio::height);
    type.Field("cameraZoom", &sScreenRatio::cameraZoom);
    type.Field("barTemplate", &sScreenRatio::barTemplate);
}
REGISTER_TYPE(ApplicationParameters::sScreenRatio);

void ApplicationParameters::Describe(Type<ApplicationParameters>& type) {
    type.Annotate(AssetSingletonFolderAttribute{"Parameters"});
    type.Field("supportedRatios", &ApplicationParameters::supportedRatios);
    type.Field("maxRatio", &ApplicationParameters::maxRatio);
    AddCheat(type, CheatCategory::Global, "CheatDisplayVersionNumber", &CheatDisplayVersionNumber);
}
REGISTER_TYPE(ApplicationParameters);

std::string ApplicationParameters::GetVersionNumber() {
    return Device::Version();
}

void ApplicationParameters::CheatDisplayVersionNumber() {
    CheatMessages::Display("Version : " + GetVersionNumber());
}

const ApplicationParameters::sScreenRatio& ApplicationParameters::NearestRatio(float screenRatio) const {
    if (supportedRatios.empty()) {
        throw std::runtime_error("ApplicationParameters has no supported ratio");
    }
    // Compares the absolute differences of width over height. With entries 4:3 and 16:9 and a
    // screen of 1.6, the distances are about 0.27 and 0.18, so 16:9 is chosen. The casts matter,
    // since 16 / 9 in integers would give 1. The result refers into `supportedRatios`, so changing
    // that vector can leave it dangling.
    return *std::ranges::min_element(supportedRatios, {}, [&](const sScreenRatio& ratio) {
        return std::abs(static_cast<float>(ratio.width) / static_cast<float>(ratio.height) - screenRatio);
    });
}
