#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Something that sets itself up once, when whoever made it says so.
class IInit {
public:
    virtual ~IInit() = default;
    virtual void Init() = 0;
};

}  // namespace QZ::Vorlund::Core
