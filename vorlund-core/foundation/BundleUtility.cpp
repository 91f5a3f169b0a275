#include "vorlund-core/foundation/BundleUtility.h"

#include <cctype>
#include <filesystem>

namespace QZ::Vorlund::Core {

std::string BundleUtility::GetAssetBundlePath(std::string bundleName) {
    for (char& letter : bundleName)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto separator = static_cast<char>(std::filesystem::path::preferred_separator);
    return GetStreamingAssetsPath() + separator + GetPlatformName() + separator + bundleName;
}

std::string BundleUtility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::MacOS:
            return "OSX";
        case RuntimePlatform::Windows:
            return "Windows";
        case RuntimePlatform::IPhone:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::Linux:
            return "Linux";
        case RuntimePlatform::Web:
            return "WebGL";
        default:
            return {};
    }
}

std::string BundleUtility::GetPlatformName() {
    return GetPlatformForAssetBundles(Service<Device>().platform);
}

std::string BundleUtility::GetStreamingAssetsPath() {
    return Service<Device>().PersistentDataFolder();
}

std::vector<std::string> BundleUtility::GetPathAsArray(std::string_view path) {
    std::vector<std::string> parts(1);
    for (const char letter : path) {
        if (letter == '/') {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

}  // namespace QZ::Vorlund::Core
