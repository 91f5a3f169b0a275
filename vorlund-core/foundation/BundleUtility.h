#pragma once

#include "engine/device/Device.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Where bundles of assets are kept.
namespace BundleUtility {

inline constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";
inline constexpr std::string_view AssetBundleExtension = ".bundle";

std::string GetAssetBundlePath(const std::string& bundleName);
/// The name of the platform's folder; empty for a platform that has none.
std::string GetPlatformForAssetBundles(RuntimePlatform platform);
std::string GetPlatformName();
std::string GetStreamingAssetsPath();
/// Split at every "/"; empty parts are kept.
std::vector<std::string> GetPathAsArray(std::string_view path);

}  // namespace BundleUtility

}  // namespace QZ::Vorlund::Core
