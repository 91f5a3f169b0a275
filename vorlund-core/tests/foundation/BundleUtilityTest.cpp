/*
 * Builds the path of an asset bundle and checks its parts: the save folder, a folder for the
 * running platform, and the bundle's name in lower case.
 */
#include "vorlund-core/foundation/BundleUtility.h"

#include "engine/serialize/SaveStore.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

using BundleUtilityTest = CoreTest;

TEST_F(BundleUtilityTest, ABundleLiesInThePlatformsFolderUnderItsLowerCaseName) {
    Service<SaveStore>().SetFolder("/data");
    Service<Device>().platform = RuntimePlatform::IPhone;
    // The path starts with a slash, so splitting it gives an empty first element.
    EXPECT_THAT(BundleUtility::GetPathAsArray(BundleUtility::GetAssetBundlePath("HeroSkins")),
                testing::ElementsAre("", "data", "iOS", "heroskins"));
}

}  // namespace QZ::Vorlund::Core
