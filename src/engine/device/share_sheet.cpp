#include "engine/device/share_sheet.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/device.h"

namespace engine {
namespace {

std::filesystem::path FreeName(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::filesystem::path name = folder / file.filename();
    for (int number = 2; std::filesystem::exists(name); ++number) {
        name = folder / Format("{}-{}{}", file.stem().string(), number, file.extension().string());
    }
    return name;
}

}  // namespace

void ShareSheet::Share(const std::filesystem::path& file, std::string_view contentType) {
    Guarded(nullptr, "Sharing " + file.string(), [&] {
        const std::filesystem::path folder = Device::DataFolder() / "shared";
        std::filesystem::create_directories(folder);
        const std::filesystem::path copy = FreeName(folder, file);
        std::filesystem::copy_file(file, copy);
        LogInfo(Format("Shared {} as {}", copy.string(), contentType));
    });
}

}  // namespace engine
