#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Class attribute: where a create menu offers a data asset, and what it calls a new one.
struct CreatableAsset {
    const std::string& AssetPath() const { return menuName; }
    const std::string& Name() const { return fileName; }

    std::string menuName;
    std::string fileName;
};

}  // namespace QZ::Vorlund::Core
