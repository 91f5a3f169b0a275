/*
 * Builds the path of an asset bundle from the data folder, the platform's folder and the bundle's
 * name in lower case. Platform and data folder are asked of the Device service on each call, so it
 * must be available by then.
 */
#include "vorlund-core/foundation/BundleUtility.h"

#include <filesystem>

#include "vorlund-core/foundation/extensions/TextExtensions.h"

namespace QZ::Vorlund::Core {

std::string BundleUtility::GetAssetBundlePath(const std::string& bundleName) {
    const auto separator = static_cast<char>(std::filesystem::path::preferred_separator);
    // On Linux, with a data folder "/data", the bundle "Enemies" gives "/data/Linux/enemies". No
    // extension is added.
    return GetStreamingAssetsPath() + separator + GetPlatformName() + separator +
           KStringExtension::ToLower(bundleName);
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
    // The split is at "/" on every platform, so the backslashes that GetAssetBundlePath uses on
    // Windows do not divide a path.
    return KStringExtension::Split(path, '/');
}

}  // namespace QZ::Vorlund::Core
